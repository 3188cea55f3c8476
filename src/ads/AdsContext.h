#pragma once
// The context as the full-screen ads see it: the shared ad context, plus the full-screen ad, the
// promotion wall, the interstitial and the movie address that Main builds once and owns. The
// interstitial stops the other two through it.
#include <memory>

#include "common/AdContext.h"

namespace tavro {

class Appjisha;
class InterAdMC;
class MyMovie;
class Zengamen;

class AdsContext : public AdContext {
public:
    ~AdsContext() override;

    // Null until the owner has built them.
    InterAdMC* interAdMC() const { return fullScreen_.interAdMC.get(); }
    Zengamen* ad_zengamen() const { return fullScreen_.ad_zengamen.get(); }
    Appjisha* ad_appJisha() const { return fullScreen_.ad_appJisha.get(); }
    MyMovie* myMovie() const { return fullScreen_.myMovie.get(); }

protected:
    struct FullScreenAds {
        std::shared_ptr<InterAdMC> interAdMC;
        std::shared_ptr<Zengamen> ad_zengamen;
        std::shared_ptr<Appjisha> ad_appJisha;
        std::unique_ptr<MyMovie> myMovie;
    };
    FullScreenAds fullScreen_;  // filled in by the owner alone
};

}  // namespace tavro

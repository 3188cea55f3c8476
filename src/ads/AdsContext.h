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

    std::shared_ptr<InterAdMC> interAdMC;
    std::shared_ptr<Zengamen> ad_zengamen;
    std::shared_ptr<Appjisha> ad_appJisha;
    std::unique_ptr<MyMovie> myMovie;
};

}  // namespace tavro

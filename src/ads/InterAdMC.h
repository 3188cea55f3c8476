#pragma once
// The interstitial: a clip over the whole game with one large ad and a close button. Opened by
// Main on a return from the background (mode 0) and after 60 s idle (mode 1). Two banner copies
// of the same page are reloaded in turn every 60 s, so a fresh page is ready at any moment; the
// newer good one is shown. While it is up the banners are paused and the full-screen ad and the
// wall are closed.
#include <memory>
#include <string>

#include "common/Ad.h"
#include "display/Clip.h"
#include "time/TimerService.h"

namespace tavro {

class AdsContext;

class InterAdMC : public Clip {
public:
    static constexpr int kCopyReloadSec = 999;
    static constexpr int64_t kSwapMs = 60000;

    // Builds the clip "InterAdMC" from the library, hidden, and adds it to Main's display list.
    static std::shared_ptr<InterAdMC> create(AdsContext& main, const std::string& url);

    InterAdMC(ClipInit init, AdsContext& main, std::string url);
    ~InterAdMC() override;

    // Opens it in a mode; true when a copy was shown. Already up: it closes the wall and the
    // full-screen ad again, pauses the banners and answers false (it did not open anew).
    bool _start(int modeNo = 0);
    // Hides it without telling Main.
    void _stop();
    // The player's close.
    void _stop_and_ad_active();
    void _tap(TouchEvent& event);

    // 1 while it is on screen.
    int dispFlg = 0;

    int modeNo() const { return modeNo_; }
    Ad& ad() { return *ad_; }
    Ad& ad1() { return *ad1_; }
    Ad& ad2() { return *ad2_; }
    Rect adRect() const { return rect_; }

private:
    void onSwapTick();
    void closeOverlays();

    AdsContext& main_;
    TimerService& timers_;  // kept: the destructor may run while Main is half torn down
    std::string url_;
    std::unique_ptr<Ad> ad1_, ad2_;
    Ad* ad_ = nullptr;
    Rect rect_;
    TouchListenerHandle closeListener_;
    TimerId timer_ = 0;
    int modeNo_ = 0;
};

}  // namespace tavro

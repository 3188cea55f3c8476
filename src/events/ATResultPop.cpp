/*
 * Drives a banner through dispStat, which frame scripts set at fixed frames and the two touch
 * handlers test. _open plays from frame 2 and sets the ad; a tap at the first stop resumes play
 * and shows the close button. At the second stop that button calls closeByScene, and _close plays
 * the rest.
 */
#include "events/ATResultPop.h"

#include "common/Ad.h"
#include "engine/GameHost.h"
#include "shell/Main.h"
#include "shell/SeMaster.h"

namespace tavro {

// seName is kept as a view, so its characters must outlive the popup.
ATResultPop::ATResultPop(ClipInit init, Main& main, GameHost& scene, std::string_view seName, int adFrame)
    : PopUp(std::move(init), &main, &scene.hostClip(), 0.7, 0.5, FADE_TYPE_CANCEL), gameScene(scene), seName_(seName) {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] { dispStat = 0; });
    addFrameScript(FRAME_WAIT_TAP, [this] {
        stop();
        dispStat = 1;
    });
    // Reached only when play resumes after the stop; from here on onTap refuses further taps.
    addFrameScript(FRAME_WAIT_TAP + 1, [this] { dispStat = 2; });
    addFrameScript(adFrame, [this] { startAd(); });
    addFrameScript(FRAME_WAIT_CLOSE, [this] {
        stop();
        dispStat = 3;
    });
    addFrameScript(FRAME_WAIT_CLOSE + 1, [this] { dispStat = 4; });
    addFrameScript(FRAME_END, [this] { stop(); });
    close_btn_ = child("close_btn");
}

void ATResultPop::_init() {
    PopUp::_init();
    tapListener_ = addTouchListener(TouchType::Release, [this](TouchEvent& e) { onTap(e); });
    if (close_btn_)
        closeListener_ = close_btn_->addTouchListener(TouchType::Release, [this](TouchEvent& e) { onCloseBtn(e); });
}

void ATResultPop::_remove() {
    PopUp::_remove();
    tapListener_.reset();
    closeListener_.reset();
    // Covers a removal with no _close before it.
    stopAd();
}

void ATResultPop::_open() {
    PopUp::_open();
    gotoAndPlay(2);
    if (close_btn_) close_btn_->setVisible(false);
    main->seMaster()->playSound(seName_);
    setAd();
}

void ATResultPop::_close() {
    PopUp::_close();
    play();
    stopAd();
}

// A press on the close button bubbles here too; only the wait at frame 20 takes it.
void ATResultPop::onTap(TouchEvent& e) {
    if (!main->isTap(e) || stat != STAT_OPENED || dispStat != 1) return;
    play();
    if (close_btn_) close_btn_->setVisible(true);
}

void ATResultPop::onCloseBtn(TouchEvent& e) {
    // The button is visible from the first tap on, but it answers only at the frame 31 stop.
    if (!main->isTap(e) || stat != STAT_OPENED || dispStat != 3) return;
    closeByScene();
}

Ad* ATResultPop::banner() const { return main->ad_450_375(); }

DisplayObject* ATResultPop::bannerSpot() const { return child("ad_dummy"); }

}  // namespace tavro

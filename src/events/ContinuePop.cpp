/*
 * Shows a picture, then a logo animation, and accepts the close button only after that animation.
 * compFlg is the gate: _open clears it, call_opened starts the logo and the ad, and the logo's
 * last frame runs call_disp_comp, which sets the flag and reveals the button. _closeBtn then asks
 * the game scene to close.
 */
#include "events/ContinuePop.h"

#include "common/Ad.h"
#include "common/MyUtil.h"
#include "engine/GameHost.h"
#include "shell/Main.h"

namespace tavro {

ContinuePop::ContinuePop(ClipInit init, Main& main, GameHost& scene)
    : PopUp(std::move(init), &main, &scene.hostClip(), OPEN_SEC, CLOSE_SEC, FADE_TYPE_ALL), gameScene(scene) {
    ad_dummy = child("ad_dummy");
    close_btn = child("close_btn");
    continue_logo = child<Clip>("continue_logo");
    waku3 = child("waku3");
    addFrameScript(1, [this] { stop(); });
    if (continue_logo) {
        // Bound while the logo is still entering its frame 1, so this runs now as well.
        continue_logo->addFrameScript(1, [this] {
            continue_logo->setVisible(false);
            continue_logo->stop();
        });
        continue_logo->addFrameScript(2, [this] { continue_logo->setVisible(true); });
        continue_logo->addFrameScript(LOGO_LAST_FRAME, [this] {
            call_disp_comp();
            continue_logo->stop();
        });
    }
}

void ContinuePop::_init() {
    PopUp::_init();
    if (!close_btn) return;
    closeListener_ = close_btn->addTouchListener(TouchType::Release, [this](TouchEvent& e) { _closeBtn(e); });
    // The shift is relative to the present position: y 800 with stdY 100 becomes 750.
    close_btn->setY(close_btn->y() - main->stdY() / 2.0);
}

void ContinuePop::_remove() {
    PopUp::_remove();
    closeListener_.reset();
    stopAd();
}

void ContinuePop::_open() {
    PopUp::_open();
    if (continue_logo) continue_logo->setVisible(false);
    compFlg = 0;
    if (close_btn) close_btn->setVisible(false);
    // The random frame, 1 or 2, selects the picture, and stopping there holds it.
    gotoAndStop(MyUtil::xGetRandom(1, 2));
    setAd();
}

void ContinuePop::call_opened() {
    PopUp::call_opened();
    if (continue_logo) {
        continue_logo->setVisible(true);
        // Starting at 2 skips the frame 1 script, which would hide and stop the logo again.
        continue_logo->gotoAndPlay(2);
    }
    startAd();
}

void ContinuePop::_close() {
    PopUp::_close();
    stopAd();
}

void ContinuePop::call_disp_comp() {
    compFlg = 1;
    if (close_btn) close_btn->setVisible(true);
}

void ContinuePop::_closeBtn(TouchEvent& e) {
    // A tap that comes before the popup is opened or the logo has finished is dropped.
    if (!main->isTap(e) || stat != STAT_OPENED || compFlg != 1) return;
    gameScene.closeContinuePop();
}

Ad* ContinuePop::banner() const { return main->ad_450_375(); }

DisplayObject* ContinuePop::bannerSpot() const { return ad_dummy; }

}  // namespace tavro

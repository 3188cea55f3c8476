/*
 * Runs the settings popup: each tap handler changes one value in the sound masters or in main's
 * state, then calls _reload to redraw the buttons from the stored values. The buttons keep no
 * state of their own, so what they show follows the data. Closing goes back through the host, so
 * the same popup can serve more than one scene. The ad is set in _open, started in call_opened and
 * stopped in _close.
 */
#include "title/SettingPop.h"

#include "ads/Appjisha.h"
#include "common/Ad.h"
#include "shell/BgmMaster.h"
#include "shell/Main.h"
#include "shell/PopUpHost.h"
#include "shell/SeMaster.h"

namespace tavro {

SettingPop::SettingPop(ClipInit init, Main& main, PopUpHost& h)
    : PopUp(std::move(init), &main, &h.hostClip(), OPEN_SEC, CLOSE_SEC, FADE_TYPE_ALL), host(h),
      bgmMaster(main.bgmMaster()), seMaster(main.seMaster()) {
    bgm_btn = child<Clip>("bgm_btn");
    se_btn = child<Clip>("se_btn");
    textSpeed_btn = child<Clip>("textSpeed_btn");
    late_btn = child("late_btn");
    fast_btn = child("fast_btn");
    loadOption_btn = child<Clip>("loadOption_btn");
    jisha_btn = child("jisha_btn");
    close_btn = child("close_btn");
    ad_icon_w1 = child("ad_icon_w1");
    // The frames of these clips stand for values, so they are stopped here and move only when
    // _reload picks a frame.
    for (Clip* c : {bgm_btn, se_btn, textSpeed_btn, loadOption_btn})
        if (c) c->stop();
    addFrameScript(1, [this] { stop(); });
}

// Call before _open, because _open draws the buttons from these masters. Only pointers are kept,
// so both masters must outlive the popup.
void SettingPop::_set(BgmMaster& bgm, SeMaster& se) {
    bgmMaster = &bgm;
    seMaster = &se;
}

void SettingPop::_init() {
    PopUp::_init();
    listen(close_btn, &SettingPop::_close_btn);
    listen(bgm_btn, &SettingPop::_bgm_btn);
    listen(se_btn, &SettingPop::_se_btn);
    listen(late_btn, &SettingPop::_late_btn);
    listen(fast_btn, &SettingPop::_fast_btn);
    listen(loadOption_btn, &SettingPop::_loadOption_btn);
    listen(jisha_btn, &SettingPop::_jisha_btn);
}

void SettingPop::_open() {
    PopUp::_open();
    setAd();
    // Values may have changed while the popup was closed, so the buttons are redrawn on each
    // opening.
    _reload();
}

void SettingPop::call_opened() {
    PopUp::call_opened();
    startAd();
}

void SettingPop::_close() {
    PopUp::_close();
    stopAd();
}

void SettingPop::_reload() {
    // Frame 1 shows sound on (flag 0) and frame 2 shows it off.
    if (bgm_btn && bgmMaster) bgm_btn->gotoAndStop(bgmMaster->soundNgBGM == 0 ? 1 : 2);
    if (se_btn && seMaster) se_btn->gotoAndStop(seMaster->soundNgSE == 0 ? 1 : 2);
    // Speeds count from 0 and frames from 1: speed 0 shows frame 1, speed 2 shows frame 3.
    if (textSpeed_btn) textSpeed_btn->gotoAndStop(main->state().textSpeed + 1);
    if (fast_btn) fast_btn->setVisible(main->state().textSpeed < Main::TEXT_SPEED_MAX);
    if (late_btn) late_btn->setVisible(main->state().textSpeed > 0);
    if (loadOption_btn) loadOption_btn->gotoAndStop(main->state().loadOptionNGFlg == 0 ? 1 : 2);
}

// The buttons answer a release that passes the tap test, whatever the popup's state.
void SettingPop::listen(DisplayObject* btn, void (SettingPop::*handler)()) {
    listenTap(btn, [this, handler] { (this->*handler)(); });
}

// The scene's effect master is the context's, the same one the other buttons use.
void SettingPop::_close_btn() {
    main->seMaster()->playSound("SE_CLICK");
    host.closeSettingPop();
}

void SettingPop::_bgm_btn() {
    if (!seMaster || !bgmMaster) return;
    seMaster->playSound("SE_CLICK");
    // The flag is flipped before soundSet, which takes no argument and so cannot be told the new
    // value.
    bgmMaster->soundNgBGM = bgmMaster->soundNgBGM == 0 ? 1 : 0;
    bgmMaster->soundSet();
    _reload();
}

// The click sounds before the switch: turning effects off is heard, turning them on is not.
void SettingPop::_se_btn() {
    if (!seMaster) return;
    seMaster->playSound("SE_CLICK");
    seMaster->soundNgSE = seMaster->soundNgSE == 0 ? 1 : 0;
    seMaster->soundSet();
    _reload();
}

void SettingPop::_late_btn() {
    // Checked here as well as by hiding the button in _reload. A speed below 0 would ask
    // textSpeed_btn for a frame below 1.
    if (main->state().textSpeed <= 0) return;
    if (seMaster) seMaster->playSound("SE_CLICK");
    --main->state().textSpeed;
    main->setTextSpeed();
    _reload();
}

void SettingPop::_fast_btn() {
    if (main->state().textSpeed >= Main::TEXT_SPEED_MAX) return;
    if (seMaster) seMaster->playSound("SE_CLICK");
    ++main->state().textSpeed;
    main->setTextSpeed();
    _reload();
}

void SettingPop::_loadOption_btn() {
    if (seMaster) seMaster->playSound("SE_CLICK");
    // The new value is handed to main and not written here; _reload shows whatever the state holds
    // after this call.
    main->saveLoadOptionNG(main->state().loadOptionNGFlg == 0 ? 1 : 0);
    _reload();
}

void SettingPop::_jisha_btn() {
    if (seMaster) seMaster->playSound("SE_CLICK");
    main->call_appJisha_start();
    if (main->ad_appJisha()) main->ad_appJisha()->_start();
}

Ad* SettingPop::banner() const { return main->ad_icon_w1(); }

DisplayObject* SettingPop::bannerSpot() const { return ad_icon_w1; }

}  // namespace tavro

/*
 * Turns taps on four buttons into calls on the game scene, which does the opening and closing of
 * popups. Around that it ties an ad to the menu: placed in _open, started in call_opened, and
 * stopped in _close.
 */
#include "title/MenuPop.h"

#include "common/Ad.h"
#include "engine/GameHost.h"
#include "shell/Main.h"
#include "shell/SeMaster.h"

namespace tavro {

MenuPop::MenuPop(ClipInit init, Main& main, GameHost& scene)
    : PopUp(std::move(init), &main, &scene.hostClip(), OPEN_SEC, CLOSE_SEC, FADE_TYPE_ALL), gameScene(scene) {
    close_btn = child("close_btn");
    home_btn = child("home_btn");
    log_btn = child("log_btn");
    setting_btn = child("setting_btn");
    ad_dummy = child("ad_dummy");
    addFrameScript(1, [this] { stop(); });
}

void MenuPop::_init() {
    PopUp::_init();
    listen(close_btn, [this] { gameScene.closeMenuPop(); });
    listen(home_btn, [this] { gameScene.openTitleBackPop(); });
    listen(log_btn, [this] { gameScene.openLogPop(); });
    listen(setting_btn, [this] { gameScene.openSettingPop(); });
}

void MenuPop::_remove() {
    PopUp::_remove();
    // Stops the ad here too, which covers a menu removed without having been closed.
    stopAd();
}

void MenuPop::_open() {
    // The frame is chosen before the ad is placed and the base opening begins, so both work with
    // the layout that will be seen.
    gotoAndStop(main->sinsaCheck() ? 1 : 2);
    setAd();
    PopUp::_open();
}

void MenuPop::call_opened() {
    PopUp::call_opened();
    startAd();
}

void MenuPop::_close() {
    PopUp::_close();
    stopAd();
}

// The buttons answer a release that passes the tap test, whatever the popup's state.
void MenuPop::listen(DisplayObject* btn, std::function<void()> action) {
    listenTap(btn, [this, action = std::move(action)] {
        // The click comes before the action, so it is requested before the scene starts to change
        // popups.
        main->seMaster()->playSound("SE_CLICK");
        action();
    });
}

Ad* MenuPop::banner() const { return main->ad_450_375(); }

DisplayObject* MenuPop::bannerSpot() const { return ad_dummy; }

}  // namespace tavro

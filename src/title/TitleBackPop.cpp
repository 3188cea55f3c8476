/*
 * Asks whether to leave the current play or replay and carries out the answer. The scene calls
 * _set with the play mode before _open, which chooses the wording. Yes moves main to the title
 * scene; no, or a tap on haikei, asks the game scene to close the popup. The ad runs from _open
 * until an answer, _close or _remove stops it.
 */
#include "title/TitleBackPop.h"

#include "common/Ad.h"
#include "engine/GameHost.h"
#include "shell/Main.h"
#include "shell/SeMaster.h"
#include "text/TextField.h"

namespace tavro {

TitleBackPop::TitleBackPop(ClipInit init, Main& main, GameHost& scene)
    : PopUp(std::move(init), &main, &scene.hostClip(), OPEN_SEC, CLOSE_SEC, FADE_TYPE_ALL), gameScene(scene) {
    _text = child<TextField>("_text");
    yes_btn = child("yes_btn");
    no_btn = child("no_btn");
    haikei = child("haikei");
    ad_dummy = child("ad_dummy");
    addFrameScript(1, [this] { stop(); });
}

void TitleBackPop::_set(int playMode) { mode = playMode; }

void TitleBackPop::_init() {
    PopUp::_init();
    listen(yes_btn, &TitleBackPop::_yes);
    listen(no_btn, &TitleBackPop::_no);
    listen(haikei, &TitleBackPop::_no);
}

void TitleBackPop::_remove() {
    PopUp::_remove();
    // The scene can be removed while the popup is still open, so the ad is stopped here too.
    stopAd();
}

void TitleBackPop::_open() {
    gotoAndStop(main->sinsaCheck() ? 1 : 2);
    // The wording is chosen anew on each opening, because the same popup serves normal play and
    // replays.
    if (_text)
        _text->setText(mode == GameHost::PLAYMODE_DEFAULT ? "ホーム画面へ戻りますか？" : "再生を終了しますか？");
    PopUp::_open();
    setAd();
    startAd();
}

void TitleBackPop::_close() {
    PopUp::_close();
    stopAd();
}

// Both answers take a release that passes the tap test, whatever the popup's state.
void TitleBackPop::listen(DisplayObject* btn, void (TitleBackPop::*handler)()) {
    listenTap(btn, [this, handler] { (this->*handler)(); });
}

// Nothing is saved here: the story resumes from the last saved position.
void TitleBackPop::_yes() {
    main->seMaster()->playSound("SE_SELECT");
    // The ad is stopped before the scene change is requested, since this path does not call
    // _close.
    stopAd();
    main->moveScene(Main::SCENE_TITLE);
}

void TitleBackPop::_no() {
    main->seMaster()->playSound("SE_CLICK");
    gameScene.closeTitleBackPop();
    stopAd();
}

Ad* TitleBackPop::banner() const { return main->ad_300_250(); }

DisplayObject* TitleBackPop::bannerSpot() const { return ad_dummy; }

}  // namespace tavro

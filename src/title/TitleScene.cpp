#include "title/TitleScene.h"

#include "common/Ad.h"
#include "shell/BgmMaster.h"
#include "shell/Main.h"
#include "shell/SeMaster.h"
#include "shell/SeRegister.h"

namespace tavro {

TitleScene::TitleScene(ClipInit init, Main& m) : Scene(std::move(init)), main(m) {
    addFrameScript(1, [this] { stop(); });
    start_btn_ = child("start_btn");
}

void TitleScene::_start() {
    if (start_btn_)
        startListener_ = start_btn_->addTouchListener(TouchType::Release, [this](TouchEvent& e) { onStart(e); });
    // No opening movie yet: the menu is live as soon as the title starts.
    moviePlayFlg = MOVIE_MENU_LIVE;
    main.bgmMaster->setMainSound(TITLE_MUSIC);
}

void TitleScene::_remove() {
    if (start_btn_ && startListener_) start_btn_->removeTouchListener(startListener_);
    startListener_ = 0;
    stopAd();
}

void TitleScene::stopAd() {
    if (main.ad_fotter) main.ad_fotter->_stop();
    if (main.ad_icon_w1) main.ad_icon_w1->_stop();
}

void TitleScene::_restart() {
    main.moveScene(Main::SCENE_TITLE);
    main.bgmMaster->setMainSound(0, RESTART_FADE_SEC);
}

void TitleScene::resetGameData() {
    main.delAllGameData();
    main.createMainData();
    main.createGameData();
}

void TitleScene::onStart(TouchEvent& e) {
    if (moviePlayFlg != MOVIE_MENU_LIVE || !main.isTap(e)) return;
    main.seMaster->playSound(SeRegister::SE_CLICK);
    if (main.gameStartFlg == 0) main.gameStartFlg = 1;
    main.bgmMaster->setMainSound(0, START_FADE_SEC);
    main.moveScene(Main::SCENE_GAME);
}

}  // namespace tavro

#include "title/LogPop.h"

#include "common/Ad.h"
#include "engine/GameScene.h"
#include "shell/Main.h"
#include "shell/SeMaster.h"

namespace tavro {

LogPop::LogPop(ClipInit init, Main& main, GameScene& scene)
    : PopUp(std::move(init), &main, &scene, OPEN_SEC, CLOSE_SEC, FADE_TYPE_ALL), gameScene(scene) {
    close_btn = child("close_btn");
    ad_icon_w1 = child("ad_icon_w1");
    addFrameScript(1, [this] { stop(); });
}

void LogPop::_init() {
    PopUp::_init();
    if (close_btn)
        closeListener_ = close_btn->addTouchListener(TouchType::Release, [this](TouchEvent& e) { _closeBtn(e); });
}

void LogPop::_remove() {
    PopUp::_remove();
    if (close_btn && closeListener_) close_btn->removeTouchListener(closeListener_);
    closeListener_ = 0;
}

void LogPop::_open() {
    PopUp::_open();
    setAd();
}

void LogPop::call_opened() {
    PopUp::call_opened();
    startAd();
}

void LogPop::_close() {
    PopUp::_close();
    stopAd();
}

void LogPop::_closeBtn(TouchEvent& e) {
    if (!main->isTap(e) || stat != STAT_OPENED) return;
    main->seMaster->playSound("SE_CLICK");
    gameScene.closeLogPop();
}

void LogPop::setAd() {
    if (!main->ad_icon_w1 || !ad_icon_w1) return;
    main->ad_icon_w1->_set(ad_icon_w1->x(), ad_icon_w1->y(), ad_icon_w1->width(), ad_icon_w1->height());
}

void LogPop::startAd() {
    if (main->ad_icon_w1) main->ad_icon_w1->_start();
}

void LogPop::stopAd() {
    if (main->ad_icon_w1) main->ad_icon_w1->_stop();
}

}  // namespace tavro

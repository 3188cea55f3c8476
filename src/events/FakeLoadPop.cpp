/*
 * Stages a wait in front of an ad, stepped once per play_loop call. _open places the ad and hides
 * the bar and the button; call_opened starts both the ad and the gauge. gaugeStat then goes from
 * filling to full to idle, and the last change brings up the close button. Its tap asks the scene
 * to close the pop-up, and _close stops the ad.
 */
#include "events/FakeLoadPop.h"

#include "common/Ad.h"
#include "common/MyUtil.h"
#include "engine/GameHost.h"
#include "shell/Main.h"
#include "shell/SeMaster.h"

namespace tavro {

FakeLoadPop::FakeLoadPop(ClipInit init, Main& main, GameHost& scene)
    : PopUp(std::move(init), &main, &scene.hostClip(), OPEN_SEC, CLOSE_SEC, FADE_TYPE_ALL), gameScene(scene) {
    ad_dummy = child("ad_dummy");
    close_btn = child("close_btn");
    load_anime = child<Clip>("load_anime");
    if (load_anime) {
        load_anime->stop();
        if (auto* gauge = load_anime->child<Container>("gauge_mc")) gauge_bar = gauge->child("_in");
    }
    addFrameScript(1, [this] { stop(); });
}

void FakeLoadPop::_init() {
    PopUp::_init();
    if (!close_btn) return;
    closeListener_ = close_btn->addTouchListener(TouchType::Release, [this](TouchEvent& e) { _closeBtn(e); });
    close_btn->setY(close_btn->y() - main->stdY() / 2.0);
}

void FakeLoadPop::_remove() {
    PopUp::_remove();
    closeListener_.reset();
}

void FakeLoadPop::_open() {
    gotoAndStop(main->sinsaCheck() ? 1 : 2);
    setAd();
    PopUp::_open();
    if (close_btn) close_btn->setVisible(false);
    if (load_anime) load_anime->setVisible(false);
}

void FakeLoadPop::call_opened() {
    PopUp::call_opened();
    startAd();
    // Both are reset at each opening, so the count starts from 0 again.
    gaugeStat = GAUGE_STAT_FILLING;
    gaugePoint = 0;
    if (load_anime) {
        load_anime->setVisible(true);
        load_anime->gotoAndPlay(2);
    }
}

void FakeLoadPop::_close() {
    PopUp::_close();
    stopAd();
}

void FakeLoadPop::play_loop() {
    PopUp::play_loop();
    if (gaugeStat == GAUGE_STAT_FILLING) fillStep();
    else if (gaugeStat == GAUGE_STAT_FULL) finishLoading();
}

// The bar shows the value before this frame's step, so the full value itself is never drawn.
void FakeLoadPop::fillStep() {
    // The cast keeps the division fractional: 150 of 300 points gives a width of 245.
    if (gauge_bar) gauge_bar->setWidth(double(gaugePoint) / GAUGE_POINT_MAX * GAUGE_WIDHT_MAX);
    gaugePoint += MyUtil::xGetRandom(0, 3) * MyUtil::xGetRandom(0, 2);
    // Strictly above: a sum of exactly 300 keeps filling until a later step passes it.
    if (gaugePoint > GAUGE_POINT_MAX) {
        gaugePoint = GAUGE_POINT_MAX;
        gaugeStat = GAUGE_STAT_FULL;
    }
}

void FakeLoadPop::finishLoading() {
    // Back to idle, so play_loop runs this once per opening, on the frame after the gauge became
    // full.
    gaugeStat = GAUGE_STAT_IDLE;
    if (load_anime) {
        load_anime->gotoAndStop(1);
        load_anime->setVisible(false);
    }
    if (close_btn) close_btn->setVisible(true);
}

void FakeLoadPop::_closeBtn(TouchEvent& e) {
    if (!main->isTap(e) || stat != STAT_OPENED) return;
    main->seMaster()->playSound("SE_CLICK");
    gameScene.closeFakeLoadPop();
}

Ad* FakeLoadPop::banner() const { return main->ad_450_375(); }

DisplayObject* FakeLoadPop::bannerSpot() const { return ad_dummy; }

}  // namespace tavro

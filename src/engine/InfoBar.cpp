/*
 * Slides the bar between two heights, one step a tick, and runs the icon ad along with it. _init
 * fixes the heights and finds most of the children, so it comes before the rest. _open and _close
 * only set the state and the starting height; play_loop then moves the bar and ends in call_opened
 * or call_closed. The ad starts once the bar has settled and stops as soon as a close begins.
 */
#include "engine/InfoBar.h"

#include "common/Ad.h"
#include "engine/CharaGauge.h"
#include "engine/GameScene.h"
#include "shell/Main.h"

namespace tavro {

InfoBar::InfoBar(ClipInit init) : Clip(std::move(init)) {
    // The bar lets touches through; only its buttons take them.
    setMouseEnabled(false);
    setVisible(false);
    day_mc_ = child<Clip>("day_mc");
    if (day_mc_) day_mc_->stop();
}

void InfoBar::_init(Main& m, GameScene& s) {
    main = &m;
    scene = &s;
    menu_btn = child("menu_btn");
    gauge = child<CharaGauge>("gauge");
    gal_name_ = child("gal_name");
    ad_icon_w1_ = child("ad_icon_w1");
    // The scene has already shifted the bar by the screen metric: where it stands now is where it shows.
    const double barHeight = height();
    // Needs the bar at its shown place: a call while it is hidden would take the hidden height for
    // the shown one. With y 20 and height 85.5, stdY1 is -65 and the step 8.55, so ten ticks reach
    // 20.5 and call_opened sets the exact 20.
    stdY2 = static_cast<int>(y());
    stdY1 = static_cast<int>(stdY2 - barHeight);
    setY(stdY1);
    defY_open = barHeight / 10;
    defY_close = barHeight / 10;
}

void InfoBar::_remove() {}

void InfoBar::_set(int dayNo, const std::array<int, 2>& points, int gaugeMode) {
    // Day 0 is frame 1 and day 7 frame 8; a number outside that range keeps the current picture.
    if (day_mc_ && dayNo >= 0 && dayNo <= DAY_MAX) day_mc_->gotoAndStop(dayNo + 1);
    gaugePointArray = points;
    if (gauge) {
        gauge->changeMode(gaugeMode);
        gauge->setPoint(points);
    }
    if (gal_name_) gal_name_->setVisible(gaugeMode == Main::CHARA_NO_GAL);
    setAd();
}

void InfoBar::_open() {
    // A bar still closing passes this check and starts again from stdY1, wherever it was.
    if (_isActive()) return;
    stat = STAT_OPENING;
    moveCnt = 0;
    setY(stdY1);
    setVisible(true);
}

void InfoBar::call_opened() {
    stat = STAT_OPENED;
    setY(stdY2);
    startAd();
}

void InfoBar::_close() {
    if (stat == STAT_CLOSING || stat == STAT_CLOSED) return;
    stat = STAT_CLOSING;
    moveCnt = 0;
    setY(stdY2);
    stopAd();
}

void InfoBar::call_closed() {
    stat = STAT_CLOSED;
    setVisible(false);
    setY(stdY1);
}

// Ten ticks of sliding, and the eleventh settles the bar.
void InfoBar::play_loop() {
    if (stat == STAT_OPENING) {
        if (moveCnt < FRAME_OPENING) {
            ++moveCnt;
            setY(y() + defY_open);
        } else {
            moveCnt = 0;
            call_opened();
        }
    } else if (stat == STAT_CLOSING) {
        if (moveCnt < FRAME_CLOSING) {
            ++moveCnt;
            setY(y() - defY_close);
        } else {
            moveCnt = 0;
            call_closed();
        }
    }
}

void InfoBar::setGaugeYokoku() {
    if (gauge) gauge->setYokoku();
}

void InfoBar::delGaugeYokoku(int) {
    if (gauge) gauge->delYokoku();
}

bool InfoBar::_isActive() const { return stat == STAT_OPENING || stat == STAT_OPENED; }

void InfoBar::setAd() {
    if (!main || !main->ad_icon_w1() || !ad_icon_w1_) return;
    main->ad_icon_w1()->_set(ad_icon_w1_->x(), ad_icon_w1_->y() + main->stdY(), ad_icon_w1_->width(),
                           ad_icon_w1_->height());
}

void InfoBar::startAd() {
    if (!main || !main->ad_icon_w1()) return;
    // In a replay the ad is still placed by setAd, but not started.
    if (scene && scene->getPlayMode() == GameScene::PLAYMODE_REPLAY) return;
    main->ad_icon_w1()->_start();
}

void InfoBar::stopAd() {
    if (main && main->ad_icon_w1()) main->ad_icon_w1()->_stop();
}

}  // namespace tavro

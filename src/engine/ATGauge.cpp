#include "engine/ATGauge.h"

#include <algorithm>
#include <string>

#include "shell/Main.h"
#include "shell/SeMaster.h"
#include "shell/SeRegister.h"
#include "text/TextField.h"

namespace tavro {

ATGauge::ATGauge(ClipInit init) : Clip(std::move(init)) {
    bar_ = child("_in");
    light_ = child("light_mc");
    point_text_ = child<TextField>("point_text");
    yokoku_mc_ = child("yokoku_mc");
    setVisible(false);
    if (light_) light_->setVisible(false);
}

void ATGauge::_init(Main& m, GameScene& s) {
    main = &m;
    scene = &s;
}

void ATGauge::_remove() {}

void ATGauge::_set(int parts) {
    pointMax = parts;
    point = parts;
    // The scene never asks for a gauge of no parts; should one come, it is an empty bar, not a division by zero.
    gaugePartWidth = parts > 0 ? GAUGE_WIDTH / parts : 0;
    writePoint();
}

void ATGauge::_open() {
    if (_isActive()) return;
    stat = STAT_OPENING;
    setVisible(true);
    moveCnt = 0;
    setBarWidth(0);
    if (yokoku_mc_) yokoku_mc_->setVisible(false);
    damageFlg = 0;
}

void ATGauge::call_opened() { stat = STAT_OPENED; }

void ATGauge::_close() {
    if (stat == STAT_CLOSING || stat == STAT_CLOSED) return;
    stat = STAT_CLOSING;
    moveCnt = 0;
}

void ATGauge::call_closed() {
    stat = STAT_CLOSED;
    setVisible(false);
}

void ATGauge::play_loop() {
    if (stat == STAT_OPENING) stepOpening();
    else if (stat == STAT_CLOSING) stepClosing();
    // A hit or miss may start on the very tick the grow-in ends.
    if (stat == STAT_OPENED && moveFlg == 1) stepMove();
}

// 28 ticks of growing, a tick sound every second one, and the 29th lands on the full width.
void ATGauge::stepOpening() {
    if (moveCnt < FRAME_OPENING) {
        ++moveCnt;
        setBarWidth(barWidth() + GAUGE_WIDTH / FRAME_OPENING);
        if (moveCnt % 2 == 0 && main && main->seMaster()) main->seMaster()->playSound(SeRegister::SE_AT_GAUGE);
    } else {
        moveCnt = 0;
        call_opened();
        setBarWidth(GAUGE_WIDTH);
    }
}

void ATGauge::stepClosing() {
    if (moveCnt < FRAME_CLOSING) {
        ++moveCnt;
    } else {
        moveCnt = 0;
        call_closed();
    }
}

void ATGauge::stepMove() {
    if (damageFlg == 1) {
        if (moveCnt < FRAME_MOVE) {
            ++moveCnt;
            setBarWidth(barWidth() - gaugePartWidth / FRAME_MOVE);
            if (light_) light_->setVisible(true);
        } else {
            setBarWidth(gaugePartWidth * point);
            if (light_) light_->setVisible(false);
            damageFlg = 0;
            moveFlg = 0;
            moveCnt = 0;
        }
    } else {
        if (moveCnt < FRAME_MOVE) {
            ++moveCnt;
        } else {
            delYokoku();
            damageFlg = 0;
            moveFlg = 0;
            moveCnt = 0;
        }
    }
}

void ATGauge::setYokoku() {
    if (!yokoku_mc_) return;
    yokoku_mc_->setX(gaugePartWidth * (point - 1));
    yokoku_mc_->setWidth(gaugePartWidth);
    yokoku_mc_->setVisible(true);
}

// Out of view but still shown, so the next setYokoku only has to move it back.
void ATGauge::delYokoku() {
    if (yokoku_mc_) yokoku_mc_->setX(YOKOKU_OUT_X);
}

void ATGauge::damage(int flg) {
    damageFlg = flg;
    if (damageFlg == 1) {
        delYokoku();
        // The game strikes at most once a question; a hit with no part left stays at none.
        point = std::max(0, point - 1);
    }
    moveCnt = 0;
    moveFlg = 1;
    writePoint();
}

bool ATGauge::_isActive() const { return stat == STAT_OPENING || stat == STAT_OPENED; }

double ATGauge::barWidth() const { return bar_ ? bar_->width() : 0; }

void ATGauge::setBarWidth(double w) {
    if (bar_) bar_->setWidth(std::max(0.0, w));
}

void ATGauge::writePoint() {
    if (point_text_) point_text_->setText(std::to_string(point) + "/" + std::to_string(pointMax));
}

}  // namespace tavro

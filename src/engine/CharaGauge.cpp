/*
 * Draws up to two values as bars with numbers and moves one value at a time to a new level.
 * pointArray holds the values on display; addPoint only records a move, play_loop carries it out
 * call by call, and _disp redraws from the array. The blinking timeline run by setYokoku and
 * delYokoku is independent of those values.
 */
#include "engine/CharaGauge.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "shell/Main.h"
#include "text/TextField.h"

namespace tavro {

CharaGauge::CharaGauge(ClipInit init) : Clip(std::move(init)) {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(FRAME_LOOP, [this] { gotoAndPlay("FRAME_START"); });
    gauge1_ = child<Container>("gauge1");
    gauge2_ = child<Container>("gauge2");
    // The first layout gets parts for the first character only; the null checks in showLabels and
    // _disp pass over what a layout lacks.
    parts_[0][0] = partsOf(gauge1_, 1);
    parts_[1][0] = partsOf(gauge2_, 1);
    parts_[1][1] = partsOf(gauge2_, 2);
    changeMode(1);
}

// The number sits inside the label clip, not beside it: for charaNo 2 the names are "_in2",
// "text2_mc" and, within that, "per2_text".
CharaGauge::Parts CharaGauge::partsOf(Container* layout, int charaNo) {
    Parts p;
    if (!layout) return p;
    const std::string n = std::to_string(charaNo);
    p.bar = layout->child("_in" + n);
    p.label = layout->child("text" + n + "_mc");
    if (auto* box = dynamic_cast<Container*>(p.label)) p.text = box->child<TextField>("per" + n + "_text");
    return p;
}

void CharaGauge::_init(int mode, const std::array<int, 2>& points, int delText) {
    changeMode(mode);
    setPoint(points);
    delTextFlg = delText;
    showLabels(delTextFlg == 0);
}

void CharaGauge::_remove() {}

void CharaGauge::showLabels(bool shown) {
    for (auto& layout : parts_)
        for (Parts& p : layout)
            if (p.label) p.label->setVisible(shown);
}

void CharaGauge::changeMode(int mode) {
    _mode = mode;
    if (gauge1_) gauge1_->setVisible(mode == 1);
    if (gauge2_) gauge2_->setVisible(mode == 2);
}

bool CharaGauge::addPoint(int charaNo, int tsuika) {
    // A move under way is neither replaced nor queued; the false return tells the caller that its
    // points were not taken.
    if ((charaNo != Main::CHARA_NO_KANO && charaNo != Main::CHARA_NO_GAL) || moveFlg == 1) return false;
    const int current = pointArray[charaNo - 1];
    resultPoint = std::clamp(current + tsuika, Main::GAUGE_MIN, Main::GAUGE_MAX);
    // The step count comes from the clamped result, not from tsuika. If the limit were 100, adding
    // 10 to 95 would move 5 points in 5 steps. A move clamped to nothing still returns true and
    // ends on the next play_loop.
    tsuikaPoint = resultPoint - current;
    moveCntMax = std::abs(tsuikaPoint);
    moveCnt = 0;
    moveCharaNo = charaNo;
    moveFlg = 1;
    return true;
}

void CharaGauge::setPoint(const std::array<int, 2>& points) {
    for (size_t i = 0; i < pointArray.size(); ++i)
        pointArray[i] = std::clamp(points[i], Main::GAUGE_MIN, Main::GAUGE_MAX);
    _disp();
}

// Both layouts are drawn, shown or not, so a mode change never shows stale bars.
void CharaGauge::_disp() {
    for (auto& layout : parts_) {
        for (size_t c = 0; c < layout.size(); ++c) {
            const Parts& p = layout[c];
            const int value = pointArray[c];
            // Dividing by 100.0 keeps the fraction, so 50 gives half of GAUGE_HEIGHT where integer
            // division would give 0.
            if (p.bar) p.bar->setHeight(value > 0 ? value / 100.0 * GAUGE_HEIGHT : 0);
            if (p.text) p.text->setText(std::to_string(value));
        }
    }
}

void CharaGauge::setYokoku() { gotoAndPlay("FRAME_START"); }

void CharaGauge::delYokoku() { gotoAndStop("FRAME_STOP"); }

// One point a tick toward the target; the tick after the last step lands on it exactly.
void CharaGauge::play_loop() {
    if (moveFlg != 1) return;
    int& shown = pointArray[moveCharaNo - 1];
    if (moveCnt < moveCntMax) {
        // The quotient is exactly 1 or -1, and a zero moveCntMax never reaches this division. From
        // 40 to 37, three calls show 39, 38 and 37, and the fourth clears moveFlg so that addPoint
        // accepts again.
        shown += tsuikaPoint / moveCntMax;
        ++moveCnt;
    } else {
        shown = resultPoint;
        tsuikaPoint = 0;
        moveCntMax = 0;
        moveFlg = 0;
        moveCharaNo = 1;
    }
    _disp();
}

bool CharaGauge::_isMoving() const { return moveFlg == 1; }

}  // namespace tavro

/*
 * Shows a change of points as a sequence of numbered steps run from play_loop. _set fills the
 * gauge and boards with the values before the change, _open starts the contents timeline, and
 * call_opened resets the steps, which then pass each change to CharaGauge and copy its current
 * value to the boards. The contents clip is replaced when the layout changes, so its children are
 * fetched from the current _in at each use. The last step shows the close button; its tap goes to
 * the scene, which hears again from call_closed.
 */
#include "events/GaugePop.h"

#include <string>

#include "common/Ad.h"
#include "engine/CharaGauge.h"
#include "engine/GameHost.h"
#include "shell/Main.h"
#include "shell/SeMaster.h"
#include "shell/SeRegister.h"
#include "text/TextField.h"

namespace tavro {

namespace {

std::string perText(int value) { return std::to_string(value) + "%"; }

}  // namespace

GaugePop::GaugePop(ClipInit init, Main& main, GameHost& scene)
    : PopUp(std::move(init), &main, &scene.hostClip(), 2.2, 0.5, FADE_TYPE_CLOSE), gameScene(scene) {
    stop();
    close_btn = child("close_btn");
    bindContents();
}

void GaugePop::_init() {
    PopUp::_init();
    if (close_btn)
        closeListener_ = close_btn->addTouchListener(TouchType::Release, [this](TouchEvent& e) { onClose(e); });
    // The button's place is settled for the life of the scene, whatever the ads do later.
    showLayout();
    // A relative shift, made here and not in showLayout, which _set calls again and which would
    // repeat it.
    if (currentFrame() == FRAME_NO_AD && close_btn) close_btn->setY(close_btn->y() - NO_AD_BTN_SHIFT);
}

void GaugePop::_remove() {
    PopUp::_remove();
    closeListener_.reset();
    stopAd();
}

void GaugePop::showLayout() {
    const int frame = main->sinsaCheck() ? FRAME_AD : FRAME_NO_AD;
    // Entering the same frame again is skipped, so the bound contents and their scripts stay; a
    // null _in makes it try once more.
    if (frame == currentFrame() && _in) return;
    gotoAndStop(frame);
    bindContents();
}

// Each layout has its own contents clip, built anew whenever the layout is entered.
void GaugePop::bindContents() {
    _in = child<Clip>("_in");
    if (!_in) return;
    // The stop scripts hold the clip itself, not _in, which may point at another layout's contents
    // later.
    Clip* in = _in;
    in->addFrameScript(1, [in] { in->stop(); });
    if (currentFrame() == FRAME_AD) in->addFrameScript(CONTENTS_AD_FRAME, [this] { startAd(); });
    in->addFrameScript(CONTENTS_REST_FRAME, [in] { in->stop(); });
    in->stop();
    bindLabel(in->child<Clip>("point1"));
    bindLabel(in->child<Clip>("point2"));
    if (CharaGauge* g = gauge()) {
        g->main = main;
        g->scene = &gameScene;
    }
}

// A label hides on its frame 1 and shows from frame 2, so one run through it shows it once.
void GaugePop::bindLabel(Clip* label) {
    if (!label) return;
    label->addFrameScript(1, [label] {
        label->stop();
        label->setVisible(false);
    });
    label->addFrameScript(2, [label] { label->setVisible(true); });
    label->stop();
    label->setVisible(false);
}

CharaGauge* GaugePop::gauge() const { return _in ? _in->child<CharaGauge>("gauge") : nullptr; }

void GaugePop::_set(int gaugeMode, std::array<int, 2> pointArray, std::array<int, 2> addPointArray) {
    // Comes first, since it may swap the contents that the lines below fill.
    showLayout();
    _mode = gaugeMode;
    gaugePoint = pointArray;
    gaugeAddPoint = addPointArray;
    if (CharaGauge* g = gauge()) g->_init(_mode, gaugePoint, 1);
    writeBoard("kano_board", gaugePoint[0]);
    writeBoard("gal_board", gaugePoint[1]);
    if (_in) {
        if (DisplayObject* gal = _in->child("gal_board")) gal->setVisible(_mode == Main::CHARA_NO_GAL);
    }
    // Hidden until step 60 of dispStep.
    if (close_btn) close_btn->setVisible(false);
    setAd();
}

void GaugePop::writeBoard(const char* board, int value) {
    if (!_in) return;
    auto* clip = _in->child<Container>(board);
    if (!clip) return;
    if (auto* text = clip->child<TextField>("per_text")) text->setText(perText(value));
}

void GaugePop::_open() {
    PopUp::_open();
    if (_in) _in->gotoAndPlay(2);
    main->seMaster()->playSound(SeRegister::SE_KAIHI);
}

void GaugePop::call_opened() {
    PopUp::call_opened();
    dispStat = 0;
    dispCnt = 0;
}

void GaugePop::call_closed() {
    PopUp::call_closed();
    gameScene.call_closedGaugePop();
}

void GaugePop::play_loop() {
    PopUp::play_loop();
    // The gauge is ticked before dispStep, so the step reads its values after this frame's tick;
    // it is ticked whatever stat is.
    if (CharaGauge* g = gauge()) g->play_loop();
    if (stat == STAT_OPENED) dispStep();
}

// One step a frame: the girlfriend's change, the gal's (mode 2), the hold, the close button.
void GaugePop::dispStep() {
    CharaGauge* g = gauge();
    // Without a gauge the boards read 0 and nothing counts as moving, so the steps still reach the
    // close button.
    const auto shown = [g](int i) { return g ? g->pointArray[i] : 0; };
    const auto moving = [g] { return g && g->_isMoving(); };
    // Mode 2 with changes 5 and -3 runs 0, 10, 20, 30, 40, 50, 60; mode 1 with 5 skips 40; with no
    // change at all it is 0, 30, 50, 60.
    switch (dispStat) {
    case 0:
        dispStat = gaugeAddPoint[0] != 0 ? 10 : 30;
        break;
    case 10:
        dispPointEff(Main::CHARA_NO_KANO, gaugeAddPoint[0]);
        if (g) g->addPoint(Main::CHARA_NO_KANO, gaugeAddPoint[0]);
        dispStat = 20;
        writeBoard("kano_board", shown(0));
        break;
    case 20:
        if (!moving()) dispStat = 30;
        // Written also on the frame the movement ends, so the board is left at the final value.
        writeBoard("kano_board", shown(0));
        break;
    case 30:
        if (_mode == Main::CHARA_NO_KANO || gaugeAddPoint[1] == 0) {
            dispStat = 50;
            break;
        }
        dispPointEff(Main::CHARA_NO_GAL, gaugeAddPoint[1]);
        if (g) g->addPoint(Main::CHARA_NO_GAL, gaugeAddPoint[1]);
        dispStat = 40;
        writeBoard("gal_board", shown(1));
        break;
    case 40:
        if (_mode == Main::CHARA_NO_KANO || !moving()) dispStat = 50;
        writeBoard("gal_board", shown(1));
        break;
    case 50:
        // dispCnt reaches 56 in 56 frames, the 57th leaves this step and the button shows on the
        // 58th.
        if (dispCnt < HOLD_FRAMES) {
            ++dispCnt;
        } else {
            dispCnt = 0;
            dispStat = 60;
        }
        break;
    case 60:
        if (close_btn) close_btn->setVisible(true);
        break;
    default:
        break;
    }
}

void GaugePop::dispPointEff(int charaNo, int point) {
    if (!_in) return;
    const char* name = charaNo == Main::CHARA_NO_KANO ? "point1" : charaNo == Main::CHARA_NO_GAL ? "point2" : nullptr;
    if (!name) return;
    auto* label = _in->child<Clip>(name);
    if (!label) return;
    if (auto* inner = label->child<Container>("_in")) {
        // 5 becomes "+5" and -3 stays "-3"; dispStep never passes 0.
        if (auto* text = inner->child<TextField>("point_text"))
            text->setText(point >= 0 ? "+" + std::to_string(point) : std::to_string(point));
    }
    label->gotoAndPlay(2);
}

void GaugePop::onClose(TouchEvent& e) {
    if (stat != STAT_OPENED || !main->isTap(e)) return;
    main->seMaster()->playSound(SeRegister::SE_CLICK);
    gameScene.closeGaugePop();
    stopAd();
}

Ad* GaugePop::banner() const { return main->ad_450_375(); }

DisplayObject* GaugePop::bannerSpot() const { return _in ? _in->child("ad_dummy") : nullptr; }

}  // namespace tavro

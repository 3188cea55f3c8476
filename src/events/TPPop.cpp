/*
 * Turns a tap on one of two sides into a branch number and a close. call_opened shows the tap
 * areas, and choose stores the side in selectNo before it asks for the close, because _close reads
 * selectNo both for the branch and for the animation to play. The receiver in calls_ hears of the
 * choice when the close starts and of the end in call_closed.
 */
#include "events/TPPop.h"

#include "engine/GameHost.h"
#include "events/ChoiceCalls.h"
#include "shell/Main.h"
#include "shell/SeMaster.h"
#include "shell/SeRegister.h"
#include "text/TextField.h"

namespace tavro {

TPPop::TPPop(ClipInit init, Main& main, GameHost& scene)
    : PopUp(std::move(init), &main, &scene.hostClip(), OPEN_SEC, CLOSE_SEC, FADE_TYPE_CANCEL), gameScene(scene),
      calls_(std::make_unique<ChoiceCalls>(scene)) {
    addFrameScript(1, [this] { stop(); });
    // The opening and the two side animations share one timeline, so each needs a stop on its last
    // frame or it would run on into the next.
    addFrameScript(FRAME_OPEN_END, [this] { stop(); });
    addFrameScript(FRAME_LEFT_END, [this] { stop(); });
    addFrameScript(FRAME_RIGHT_END, [this] { stop(); });
    addFrameScript(FRAME_LEFT_SE, [this] { this->main->seMaster()->playSound(SeRegister::SE_TP2); });
    addFrameScript(FRAME_RIGHT_SE, [this] { this->main->seMaster()->playSound(SeRegister::SE_TP2); });
    title_ = textIn(child<Container>("qText_mc"), "_text");
    left_ = textIn(child<Container>("select_mc0"), "select_text");
    right_ = textIn(child<Container>("select_mc1"), "select_text");
    tap0_ = child("tap0");
    tap1_ = child("tap1");
    showTaps(false);
}

TPPop::~TPPop() = default;

TextField* TPPop::textIn(Container* holder, const char* name) {
    return holder ? holder->child<TextField>(name) : nullptr;
}

void TPPop::setChoiceCalls(std::unique_ptr<ChoiceCalls> calls) {
    // A null argument leaves the present receiver in place, so calls_ can be used without a check.
    if (calls) calls_ = std::move(calls);
}

void TPPop::_init() {
    PopUp::_init();
    // The handle is tested so that a second _init adds no second listener; _remove resets it,
    // which lets a later _init add one again.
    if (tap0_ && !tap0Listener_)
        tap0Listener_ = tap0_->addTouchListener(TouchType::Release, [this](TouchEvent& e) { _btn0(e); });
    if (tap1_ && !tap1Listener_)
        tap1Listener_ = tap1_->addTouchListener(TouchType::Release, [this](TouchEvent& e) { _btn1(e); });
}

void TPPop::_remove() {
    PopUp::_remove();
    tap0Listener_.reset();
    tap1Listener_.reset();
}

void TPPop::_set(const std::string& selectTitle, const std::vector<std::string>& selectTextVector) {
    selectNo = -1;
    // A missing choice becomes an empty text, which also clears what an earlier question left
    // there; entries past the second are ignored.
    auto slot = [&](size_t i) { return i < selectTextVector.size() ? selectTextVector[i] : std::string(); };
    if (title_) title_->setText(selectTitle);
    // A turning point without a title shows no empty board for it.
    if (DisplayObject* board = child("qText_mc")) board->setVisible(!selectTitle.empty());
    if (left_) left_->setText(slot(0));
    if (right_) right_->setText(slot(1));
}

void TPPop::_open() {
    PopUp::_open();
    selectNo = -1;
    showTaps(false);
    gotoAndPlay(FRAME_OPEN);
    main->seMaster()->playSound(SeRegister::SE_WARNING);
}

void TPPop::call_opened() {
    PopUp::call_opened();
    showTaps(true);
}

void TPPop::_btn0(const TouchEvent& e) { choose(0, e); }

void TPPop::_btn1(const TouchEvent& e) { choose(1, e); }

void TPPop::choose(int side, const TouchEvent& e) {
    if (stat != STAT_OPENED) return;
    if (!main->isTap(e)) return;
    selectNo = side;
    main->seMaster()->playSound(SeRegister::SE_SELECT);
    calls_->closeTpPop();
}

// The branch is recorded as the close starts, before the chosen side's animation plays.
void TPPop::_close() {
    PopUp::_close();
    // A close without a choice passes -1 and plays neither side's animation.
    calls_->setSelectNo(selectNo);
    if (selectNo == 0) gotoAndPlay("FRAME_LEFT");
    else if (selectNo == 1) gotoAndPlay("FRAME_RIGHT");
}

void TPPop::call_closed() {
    PopUp::call_closed();
    calls_->call_tpPopClosed();
}

void TPPop::showTaps(bool shown) {
    if (tap0_) tap0_->setVisible(shown);
    if (tap1_) tap1_->setVisible(shown);
}

}  // namespace tavro

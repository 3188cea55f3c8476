/*
 * Runs an item carousel whose position is selectNo, an index into the item store's own slots. _set
 * takes those slots and the question number and has to come before _open, which draws from them
 * through _reload. After that play_loop moves the clip by hand, one step a call, with moveCnt as
 * the step counter shared by opening, sliding and closing. An answer goes straight from _select to
 * the game scene, and the scene hears of the end of the close through call_closed.
 */
#include "events/ItemPop.h"

#include <algorithm>

#include "engine/GameHost.h"
#include "events/ItemPro.h"
#include "shell/ItemManager.h"
#include "shell/Main.h"
#include "shell/SeMaster.h"
#include "shell/SeRegister.h"
#include "text/TextField.h"

namespace tavro {

namespace {

constexpr int FRAME_HIDDEN = 1;
constexpr int FRAME_SHOW = 2;
constexpr int FRAME_MOVE_END = 48;  // the last frame of the beep; back to the rest picture

}  // namespace

// The frame scripts set what a frame does on arrival, however the clip gets there: frame 1 hides
// the popup, frame 2 shows it again. The stepping methods rely on this and never touch visibility
// themselves.
ItemPop::ItemPop(ClipInit init, Main& main, GameHost& scene)
    : PopUp(std::move(init), &main, &scene.hostClip(), OPEN_SEC, CLOSE_SEC, FADE_TYPE_CANCEL, 0, main.stdY()),
      gameScene(scene) {
    addFrameScript(FRAME_HIDDEN, [this] {
        stop();
        setVisible(false);
    });
    addFrameScript(FRAME_SHOW, [this] { setVisible(true); });
    addFrameScript(FRAME_OPEN, [this] { stop(); });
    // Two frames past the label is the last slide picture, as stepMove shows offsets below
    // FRAME_MOVE (3). The stop holds it there until the slide is finished.
    addFrameScript(frameOfLabel("FRAME_LEFT") + 2, [this] { stop(); });
    addFrameScript(frameOfLabel("FRAME_RIGHT") + 2, [this] { stop(); });
    addFrameScript(FRAME_MOVE_END, [this] { gotoAndStop("FRAME_OPENED"); });

    haikei_mc_ = child<Clip>("haikei_mc");
    prev_btn_ = child<Container>("prev_btn");
    next_btn_ = child<Container>("next_btn");
    select_btn_ = child<Clip>("select_btn");
    setsumei_mc_ = child<Clip>("setsumei_mc");
    question_logo_ = child<Clip>("question_logo");
    if (select_btn_) {
        name_text_ = select_btn_->child<TextField>("name_text");
        setsumei_text_ = select_btn_->child<TextField>("setsumei_text");
        // Frame-1 scripts bound here run at once: the children are still entering frame 1.
        select_btn_->addFrameScript(1, [b = select_btn_] { b->stop(); });
    }
    if (setsumei_mc_) {
        setsumei_mc_->addFrameScript(1, [c = setsumei_mc_] { c->stop(); });
    }
    if (question_logo_) {
        Clip* logo = question_logo_;
        logo->addFrameScript(1, [logo] {
            logo->stop();
            logo->setVisible(false);
        });
        logo->addFrameScript(FRAME_SHOW, [logo] { logo->setVisible(true); });
        logo->addFrameScript(FRAME_OPEN, [logo] { logo->stop(); });
        // The logo holds an inner clip with one frame per question. It is stopped here so that it
        // stays on the frame _set picks.
        question_in_ = logo->child<Clip>("_in");
        if (question_in_) question_in_->stop();
    }
}

void ItemPop::listen(DisplayObject* target, void (ItemPop::*handler)()) {
    listenTap(target, [this, handler] { (this->*handler)(); });
}

void ItemPop::_init() {
    PopUp::_init();
    listen(haikei_mc_, &ItemPop::_haikei);
    listen(prev_btn_, &ItemPop::_prev);
    listen(next_btn_, &ItemPop::_next);
    listen(select_btn_, &ItemPop::_select);
}

// Keeps a pointer to the manager's array, not a copy, so the manager must outlive the popup's use
// of it. selectNo is kept from the last time, so the carousel comes back where the player left it
// if that place still exists.
void ItemPop::_set(ItemManager& manager, int qNo) {
    itemManager = &manager;
    itemArray = &manager.getItemArray();
    // Counts the filled slots. The carousel then walks indexes 0 to itemNumMax - 1, so held items
    // have to sit at the front of the array with no gaps. Slots {1, 5, 0, 0} give 2.
    itemNumMax = static_cast<int>(std::count_if(itemArray->begin(), itemArray->end(), [](int n) { return n > 0; }));
    // An old selectNo of 4 with two items becomes 1. With no items the inner max keeps the upper
    // bound at 0, because std::clamp needs a range that is not reversed.
    selectNo = std::clamp(selectNo, 0, std::max(0, itemNumMax - 1));
    selectFlg = 0;
    itemQNo = qNo;
    // Question numbers start at 0 and clip frames at 1, so question 0 shows frame 1.
    if (itemQNo >= 0 && question_in_) question_in_->gotoAndStop(itemQNo + 1);
}

void ItemPop::_open() {
    PopUp::_open();
    // Hidden until the opening reaches its first drawn frame.
    gotoAndStop(FRAME_HIDDEN);
    setVisible(false);
    // The clip already stands on frame 1, so the first opening step goes to frame 2, whose script
    // makes the popup visible.
    moveCnt = 1;
    rlMoveFlg = 0;
    _reload();
    if (itemQNo >= 0 && question_logo_) question_logo_->gotoAndPlay("FRAME_OPEN");
    // Only a look through the items closes on a tap outside; a question waits for an answer.
    if (DisplayObject* hint = child("close_hint")) hint->setVisible(itemQNo < 0);
}

// Gives ITEM_NONE before _set and for an index outside the slots, so the drawing code can ask
// without checking.
int ItemPop::itemAt(int index) const {
    if (!itemArray || index < 0 || index >= static_cast<int>(itemArray->size())) return ItemPro::ITEM_NONE;
    return (*itemArray)[index];
}

void ItemPop::showIcon(Container* btn, int itemNo) {
    if (!btn) return;
    // Frame 1 of an icon is the picture for ITEM_NONE, and item n is on frame n + 1.
    if (auto* icon = btn->child<Clip>("_icon")) icon->gotoAndStop(itemNo + 1);
}

// Draws the middle item and its neighbours from selectNo. A neighbour button is hidden at the end
// of the row; with no items both are hidden, the name is empty and the description is the no-item
// text.
void ItemPop::_reload() {
    const int itemNo = itemAt(selectNo);
    showIcon(select_btn_, itemNo);
    if (name_text_) name_text_->setText(ItemPro::getItemName(itemNo));
    if (setsumei_text_) setsumei_text_->setText(ItemPro::getItemSetsumei(itemNo));
    if (prev_btn_) {
        prev_btn_->setVisible(selectNo > 0);
        if (selectNo > 0) showIcon(prev_btn_, itemAt(selectNo - 1));
    }
    if (next_btn_) {
        next_btn_->setVisible(selectNo < itemNumMax - 1);
        if (selectNo < itemNumMax - 1) showIcon(next_btn_, itemAt(selectNo + 1));
    }
}

void ItemPop::_close() {
    PopUp::_close();
    // The counter may hold any value left by the opening or a slide, so the close starts its count
    // afresh.
    moveCnt = 1;
}

void ItemPop::call_closed() {
    PopUp::call_closed();
    // Has to be cleared once the close is over, or stepClosing would skip the next close as well.
    selectFlg = 0;
    gameScene.call_closedItemPop();
}

void ItemPop::play_loop() {
    PopUp::play_loop();
    // Just one of the three steppers runs in a call, which is why they can share moveCnt. A slide
    // moves on only while the popup is fully open.
    if (stat == STAT_OPENING) stepOpening();
    else if (stat == STAT_CLOSING) stepClosing();
    else if (stat == STAT_OPENED && rlMoveFlg != 0) stepMove();
}

// Shows frames 2 to 15 on successive calls, then rests on the opened picture.
void ItemPop::stepOpening() {
    if (moveCnt < FRAME_OPEN) {
        ++moveCnt;
        gotoAndStop(moveCnt);
        return;
    }
    gotoAndStop("FRAME_OPENED");
}

// After a presentation the clip plays its select animation instead.
void ItemPop::stepClosing() {
    if (selectFlg == 1) return;
    if (moveCnt < FRAME_CLOSE) {
        ++moveCnt;
        // Plays the opening backwards: moveCnt 2 gives frame 13 and moveCnt 14 gives frame 1,
        // which hides the popup. At 15 the difference is 0, and the max holds it at frame 1, the
        // lowest there is.
        gotoAndStop(std::max(FRAME_HIDDEN, FRAME_CLOSE - moveCnt));
        return;
    }
    gotoAndStop("FRAME_CLOSED");
}

// Shows the slide pictures while moveCnt is below 3. The icons and text still belong to the old
// item during the slide; _reload swaps them at the moment the clip returns to its rest picture.
void ItemPop::stepMove() {
    if (moveCnt < FRAME_MOVE) {
        const char* label = rlMoveFlg == MOVE_LEFT ? "FRAME_LEFT" : "FRAME_RIGHT";
        gotoAndStop(frameOfLabel(label) + moveCnt);
        ++moveCnt;
        return;
    }
    rlMoveFlg = 0;
    moveCnt = 0;
    gotoAndStop("FRAME_OPENED");
    _reload();
}

void ItemPop::_prev() {
    if (selectNo <= 0) return;
    if (stat != STAT_OPENED || rlMoveFlg != 0) return;
    // The selection changes at the press, ahead of the drawing. A second press is refused until
    // rlMoveFlg is 0 again, so each slide moves by one item.
    --selectNo;
    moveCnt = 1;
    rlMoveFlg = MOVE_LEFT;
    main->seMaster()->playSound(SeRegister::SE_CLICK2);
}

void ItemPop::_next() {
    if (selectNo >= itemNumMax - 1) return;
    if (stat != STAT_OPENED || rlMoveFlg != 0) return;
    ++selectNo;
    moveCnt = 0;
    rlMoveFlg = MOVE_RIGHT;
    main->seMaster()->playSound(SeRegister::SE_CLICK2);
}

void ItemPop::_haikei() {
    // In a question the background does nothing, so the player cannot leave without presenting an
    // item.
    if (itemQNo >= 0) return;
    if (!_isActive()) return;
    gameScene.closeItemPop();
}

void ItemPop::_select() {
    if (stat != STAT_OPENED) return;
    if (itemQNo < 0) {
        // Items are presented only to an item question.
        main->seMaster()->playSound(SeRegister::SE_CANCEL);
        gotoAndPlay("FRAME_BEEP");
        if (setsumei_mc_) setsumei_mc_->gotoAndPlay(FRAME_SHOW);
        return;
    }
    // Set before the scene is asked to close, so that stepClosing leaves the select animation
    // alone.
    selectFlg = 1;
    gotoAndPlay("FRAME_SELECT");
    if (select_btn_) select_btn_->gotoAndPlay(FRAME_SHOW);
    gameScene.closeItemPop();
    main->seMaster()->playSound(SeRegister::SE_ITEM_USE);
    if (question_logo_) question_logo_->gotoAndPlay("FRAME_CLOSE");
    const int presented = itemAt(selectNo);
    const int wanted = ItemPro::getQuestionItemNo(main->state().sectionNo);
    // The right item comes from the current section, not from itemQNo. In section 603 it is
    // ITEM_SOCKS (5). The ITEM_NONE test matters because an empty slot also reads as 0 and would
    // otherwise match a section that asks for nothing.
    if (wanted != ItemPro::ITEM_NONE && presented == wanted) {
        main->seMaster()->playSound(SeRegister::SE_LIMQ_BEST);
        // Branch 0 is the right answer and branch 1 the wrong one. Both the branch and the gauge
        // are set before toNext moves the story on.
        gameScene.setSelectNo(0);
        gameScene.damageAtGauge(1);
    } else {
        main->seMaster()->playSound(SeRegister::SE_LIMQ_BAD);
        gameScene.setSelectNo(1);
        gameScene.damageAtGauge(0);
    }
    gameScene.toNext();
}

}  // namespace tavro

/*
 * Rebuilds the read text on opening and keeps the text field, the pointer and the covers in step
 * while it scrolls. _setText gathers the entries in log, turns them into mark-up and has measure
 * fit the pointer to the line count. Outside a drag the field leads: its scroll callback moves the
 * pointer. In a drag dragStep moves the pointer and sets the field from it, and
 * scrollPointerTapFlg tells the two cases apart.
 */
#include "title/LogPop.h"

#include <algorithm>
#include <memory>

#include "common/Ad.h"
#include "display/Stage.h"
#include "engine/GameHost.h"
#include "engine/Section.h"
#include "shell/Main.h"
#include "shell/PopUpHost.h"
#include "shell/SeMaster.h"
#include "text/TextField.h"

namespace tavro {

LogPop::LogPop(ClipInit init, Main& main, PopUpHost& h)
    : PopUp(std::move(init), &main, &h.hostClip(), OPEN_SEC, CLOSE_SEC, FADE_TYPE_ALL), host(h) {
    logo = child("logo");
    log_text = child<TextField>("log_text");
    scroll_bar = child("scroll_bar");
    scroll_pointer = child("scroll_pointer");
    up_btn = child("up_btn");
    down_btn = child("down_btn");
    close_btn = child("close_btn");
    kakushi_up = child("kakushi_up");
    kakushi_down = child("kakushi_down");
    ad_icon_w1 = child("ad_icon_w1");
    waku1 = child("waku1");
    addFrameScript(1, [this] { stop(); });
}

void LogPop::_init() {
    PopUp::_init();
    listen(close_btn, TouchType::Release, [this](TouchEvent& e) {
        // The button works in the opened state alone, so a second tap while the popup is closing
        // does nothing.
        if (!main->isTap(e) || stat != STAT_OPENED) return;
        main->seMaster()->playSound("SE_CLICK");
        host.closeLogPop();
    });
    listen(up_btn, TouchType::Press, [this](TouchEvent&) { scrollBy(-1); });
    listen(down_btn, TouchType::Press, [this](TouchEvent&) { scrollBy(1); });
    listen(scroll_pointer, TouchType::Press, [this](TouchEvent&) {
        scrollPointerTapFlg = 1;
        // dragStep moves the pointer by the change since preY, so the touch point has to be noted
        // here or the pointer would jump on its first step.
        preY = touchY();
    });
    listen(this, TouchType::Release, [this](TouchEvent&) { scrollPointerTapFlg = 0; });
    listen(this, TouchType::ReleaseOutside, [this](TouchEvent&) { scrollPointerTapFlg = 0; });
    listen(this, TouchType::RollOut, [this](TouchEvent&) { scrollPointerTapFlg = 0; });
    if (log_text) log_text->setOnScroll([this] { onScroll(); });
    layOut();
}

void LogPop::_remove() {
    PopUp::_remove();
    // The callback holds this popup's pointer, so it is taken off the field when the popup is
    // removed.
    if (log_text) log_text->setOnScroll(nullptr);
}

// The field takes in the extra height above and below the stage (stdY is zero or negative).
void LogPop::layOut() {
    // The shifts are relative to the current positions, so a second pass would move everything
    // again.
    if (laidOut_) return;
    laidOut_ = true;
    const double dy = main->stdY();
    for (DisplayObject* o : {logo, static_cast<DisplayObject*>(log_text), kakushi_up})
        if (o) o->setY(o->y() + dy);
    for (DisplayObject* o : {waku1, ad_icon_w1})
        if (o) o->setY(o->y() + dy / 2);
    for (DisplayObject* o : {close_btn, kakushi_down})
        if (o) o->setY(o->y() - dy);
    // With stdY at -40 the field's top has moved up 40 and its height grows by 80, which puts its
    // bottom edge 40 lower.
    if (log_text) log_text->setHeight(log_text->height() - 2 * dy);
}

void LogPop::_open() {
    PopUp::_open();
    setAd();
    // Clears a drag left over from an earlier opening, which would otherwise move the pointer as
    // soon as the popup is open.
    scrollPointerTapFlg = 0;
    _setText();
}

void LogPop::call_opened() {
    PopUp::call_opened();
    startAd();
}

void LogPop::_close() {
    PopUp::_close();
    stopAd();
}

void LogPop::play_loop() {
    PopUp::play_loop();
    if (stat == STAT_OPENED && scrollPointerTapFlg == 1) dragStep();
}

void LogPop::_setText() {
    log.clear();
    addHistory();
    addCurrentSection();
    dispLogText = log.markUp();
    measure();
}

// Sections are built only to read their pages: with no scene, nothing of them starts.
void LogPop::addHistory() {
    const auto& seq = main->state().sequenceArray;
    const int end = std::min<int>(main->state().sequenceNo, int(seq.size()));
    // At sequenceNo 620 this reads positions 120 to 619, and at 3 it reads 0 to 2. The current
    // position is left out because addCurrentSection handles it, and end also stays within the
    // array.
    for (int i = std::max(0, main->state().sequenceNo - SEQUENCE_NUM); i < end; ++i) {
        const int sctNo = seq[size_t(i)];
        if (sctNo < 0) continue;
        std::shared_ptr<Section> sct = main->sectionClasses().create(Section::className(sctNo), *main, nullptr, 0);
        if (!sct) continue;
        log.addHeading(sctNo);
        log.addPages(sct->getTextArray(), sct->getSerifCharaArray());
    }
}

// Only a game scene has a current section; the title's backlog lists the history alone.
void LogPop::addCurrentSection() {
    auto* game = dynamic_cast<GameHost*>(&host);
    Section* sct = game ? game->currentSection() : nullptr;
    if (!sct || sct->typeNo != Section::TYPE_NOVEL) return;
    std::vector<std::string> texts = sct->getTextArray();
    std::vector<std::string> names = sct->getSerifCharaArray();
    // nowPageNo counts from 0: on page 2 three entries are kept, and at -1 none are.
    const size_t shown = size_t(std::max(0, sct->nowPageNo + 1));
    if (shown < texts.size()) texts.resize(shown);
    if (shown < names.size()) names.resize(shown);
    log.addPages(texts, names);
}

void LogPop::measure() {
    if (!log_text) return;
    log_text->setHtmlText(dispLogText);
    log_text->setMouseWheelEnabled(true);
    SCROLL_BAR_HEIGHT = scroll_bar ? scroll_bar->height() : 0;
    log_text->setScrollV(1);
    TEXT_FIELD_LINES = log_text->bottomScrollV();
    log_text->setScrollV(log_text->maxScrollV());
    const int lines = std::max(1, log_text->numLines());
    // The pointer's share of the bar is the visible share of the text. With 20 of 80 lines visible
    // and a bar of 400, the pointer is 100 high and scrollMoveMax is 300.
    if (scroll_pointer) scroll_pointer->setHeight(double(TEXT_FIELD_LINES) / lines * SCROLL_BAR_HEIGHT);
    scrollMoveMax = SCROLL_BAR_HEIGHT - (scroll_pointer ? scroll_pointer->height() : 0);
    setPointer();
    setCover();
}

void LogPop::setPointer() {
    if (!log_text || !scroll_pointer || !scroll_bar) return;
    const int lines = std::max(1, log_text->numLines());
    scroll_pointer->setY(scroll_bar->y() + double(log_text->scrollV() - 1) / lines * SCROLL_BAR_HEIGHT);
}

void LogPop::setCover() {
    if (!log_text) return;
    // The upper cover goes away at the first line and the lower one at the last scroll position,
    // so a visible cover means more text on that side.
    if (kakushi_up) kakushi_up->setVisible(log_text->scrollV() != 1);
    if (kakushi_down) kakushi_down->setVisible(log_text->scrollV() != log_text->maxScrollV());
}

void LogPop::onScroll() {
    setCover();
    // In a drag dragStep has already placed the pointer, and placing it again from the whole line
    // number would pull it away from the touch.
    if (scrollPointerTapFlg == 0) setPointer();
}

void LogPop::scrollBy(int lines) {
    if (!log_text) return;
    log_text->setScrollV(std::clamp(log_text->scrollV() + lines, 1, log_text->maxScrollV()));
}

// The pointer follows the touch within the bar, and the text follows the pointer. When the
// whole text fits the field the pointer has no room to travel and the text stays at its top.
void LogPop::dragStep() {
    if (!scroll_pointer || !scroll_bar || !log_text) return;
    const int y = touchY();
    const double top = scroll_bar->y();
    const double bottom = std::max(top, top + SCROLL_BAR_HEIGHT - scroll_pointer->height());
    scroll_pointer->setY(std::clamp(scroll_pointer->y() + (y - preY), top, bottom));
    preY = y;
    // Besides holding the text at the top, this keeps the division below from dividing by zero.
    if (scrollMoveMax <= 0) {
        log_text->setScrollV(1);
        return;
    }
    log_text->setScrollV(int((scroll_pointer->y() - top) / scrollMoveMax * log_text->maxScrollV()));
}

int LogPop::touchY() const {
    const Stage* s = stage();
    // Off the stage the last position is returned, so a drag step sees no movement.
    if (!s) return preY;
    return int(stageToLocal(s->touchPosition()).y);
}

void LogPop::listen(DisplayObject* target, TouchType type, TouchListener fn) {
    listeners_.add(target, type, std::move(fn));
}

Ad* LogPop::banner() const { return main->ad_icon_w1(); }

DisplayObject* LogPop::bannerSpot() const { return ad_icon_w1; }

}  // namespace tavro

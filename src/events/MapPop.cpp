/*
 * Pages through the maps of the route and turns a chosen section into a jump back into the game.
 * _set comes first: it copies the visit flags and the play sequence into members that the field
 * then reads. _open or a page button leads to _reload, which brings the buttons, the day art and
 * the field to one map number. A jump ends in idouSection, which finds the section in the copied
 * sequence, saves that place and changes the scene.
 */
#include "events/MapPop.h"

#include "assets/AssetLibrary.h"
#include "runtime/Runtime.h"

#include <array>
#include <cstdio>

#include "engine/SectionPro.h"
#include "events/LoadKakuninPop.h"
#include "events/MapField.h"
#include "shell/Main.h"
#include "shell/PopUpHost.h"
#include "shell/SeMaster.h"
#include "text/TextField.h"

namespace tavro {

namespace {
// The first section of each map's chapter, in map order.
constexpr std::array<int, MapPop::MAP_NUM> CHAPTER_STARTS = {0, 1, 100, 200, 300, 400, 500, 1300};

// These sections are left out of both the total and the seen count, so visiting them does not move
// the percentage.
bool uncounted(int sct) { return (sct >= 615 && sct <= 619) || sct == 507 || sct == 514; }

// A section beyond the end of the flags counts as unvisited, so a short flag list is fine.
bool visited(const std::vector<int>& flags, int sct) {
    return sct >= 0 && sct < int(flags.size()) && flags[size_t(sct)] >= 1;
}
}  // namespace

MapPop::MapPop(ClipInit init, Main& main, PopUpHost& h)
    : PopUp(std::move(init), &main, &h.hostClip(), OPEN_SEC, CLOSE_SEC, FADE_TYPE_ALL), host(h) {
    clear_text = child<TextField>("clear_text");
    if (clear_text) clear_text->setMouseEnabled(false);
    close_btn = child("close_btn");
    day_mc = child<Clip>("day_mc");
    if (day_mc) day_mc->stop();
    help_btn = child("help_btn");
    logo = child("logo");
    next_btn = child("next_btn");
    prev_btn = child("prev_btn");
    // The field's class is built here, in the place and at the scale the clip gives its slot.
    auto& assets = main.runtime().assets();
    mapField = assets.make<MapField>("MapField");
    if (DisplayObject* slot = child("map_field")) {
        mapField->setPosition(slot->x(), slot->y());
        mapField->setScaleX(slot->scaleX());
        mapField->setScaleY(slot->scaleY());
        // Taken before the slot is removed, so that the field goes in at the same depth among the
        // children.
        const long at = childIndex(slot);
        removeChild(slot);
        addChildAt(mapField, size_t(at));
    } else {
        addChild(mapField);
    }
    mapField->setName("map_field");
    loadKakuninPop = assets.make<LoadKakuninPop>("LoadKakuninPop", main, h);
    loadKakuninPop->setName("loadKakunin_pop");
    addChild(loadKakuninPop);
    addFrameScript(1, [this] { stop(); });
}

void MapPop::_init() {
    PopUp::_init();
    listen(close_btn, TouchType::Release, &MapPop::_close_btn);
    listen(next_btn, TouchType::Release, &MapPop::_next_btn);
    listen(prev_btn, TouchType::Release, &MapPop::_prev_btn);
    listen(help_btn, TouchType::Press, &MapPop::_help_btn);
    mapField->_init(*main, *this);
    loadKakuninPop->_init();
    // The shift is relative to the current y, so a second _init would shift the three again.
    for (DisplayObject* o : {help_btn, close_btn, logo})
        if (o) o->setY(o->y() - main->stdY() / 2.0);
}

void MapPop::_remove() {
    mapField->_remove();
    PopUp::_remove();
    loadKakuninPop->_remove();
}

void MapPop::_set(int chapterNo, const std::vector<int>& secIn, const std::vector<int>& sequence, int sequenceNo) {
    mapNo = chapterNo;
    secInFlgArray = secIn;
    sequenceArray = sequence;
    // With no chapter start visited, the count from the earlier _set stays.
    mapNumMax = mapNumFor(secInFlgArray, mapNumMax);
    // The field keeps references, so it gets the members and not the arguments, which may be gone
    // by the next reload.
    mapField->_set(secInFlgArray, sequenceArray, sequenceNo);
    if (clear_text) clear_text->setText(completeText(secInFlgArray));
}

void MapPop::_open() {
    PopUp::_open();
    _reload(mapNo);
}

void MapPop::_reload(int m) {
    mapNo = m;
    if (prev_btn) prev_btn->setVisible(mapNo > 0);
    // With three maps to browse, next shows on maps 0 and 1 and hides on 2; a count of 0 hides it
    // everywhere.
    if (next_btn) next_btn->setVisible(mapNo < mapNumMax - 1);
    if (day_mc) day_mc->gotoAndStop(mapNo + 1);
    mapField->_reload(mapNo);
}

void MapPop::play_loop() {
    PopUp::play_loop();
    mapField->play_loop();
    loadKakuninPop->play_loop();
}

void MapPop::openLoadKakuninPop(int sctNo) {
    main->seMaster()->playSound("SE_POP_OPEN");
    loadKakuninPop->_set(this, sctNo);
    loadKakuninPop->_open();
}

void MapPop::closeLoadKakuninPop() {
    main->seMaster()->playSound("SE_POP_CLOSE");
    loadKakuninPop->_close();
}

int MapPop::getSeqNo(int secNo) const {
    for (size_t i = 0; i < sequenceArray.size(); ++i)
        if (sequenceArray[i] == secNo) return int(i);
    return -1;
}

void MapPop::idouSection(int secNo) {
    const int seq = getSeqNo(secNo);
    // A section outside the play sequence leaves state, save and scene untouched.
    if (seq == -1) return;
    main->state().sequenceNo = seq;
    main->saveSequenceNo();  // a continue after quitting starts at the section jumped to
    main->moveScene(Main::SCENE_GAME);
    main->seMaster()->playSound("SE_SELECT");
}

// The last visited start decides, not the number of visited ones: with only sections 0 and 100
// visited the result is 3, which also opens map 1 in between.
int MapPop::mapNumFor(const std::vector<int>& flags, int current) {
    int n = current;
    for (size_t i = 0; i < CHAPTER_STARTS.size(); ++i)
        if (visited(flags, CHAPTER_STARTS[i])) n = int(i) + 1;
    return n;
}

std::string MapPop::completeText(const std::vector<int>& flags) {
    int total = 0, seen = 0;
    for (const auto& list : SectionPro::chapSctArray()) {
        for (int sct : list) {
            if (sct == SectionPro::NO_SECTION || uncounted(sct)) continue;
            ++total;
            if (visited(flags, sct)) ++seen;
        }
    }
    // One section seen of three gives 33.3; with nothing to count the result is 0.0 instead of a
    // division by zero.
    const double per = total > 0 ? double(seen) / total * 100 : 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", per);
    return std::string("コンプリート：") + buf + "%";
}

// The handlers added here share this gate, so touches outside the opened state, as during a fade,
// do nothing.
void MapPop::listen(DisplayObject* btn, TouchType type, void (MapPop::*handler)(TouchEvent&)) {
    listeners_.add(btn, type, [this, handler](TouchEvent& e) {
        if (stat != STAT_OPENED) return;
        (this->*handler)(e);
    });
}

void MapPop::_close_btn(TouchEvent& e) {
    if (!main->isTap(e)) return;
    main->seMaster()->playSound("SE_CLICK");
    host.closeMapPop();
}

void MapPop::_next_btn(TouchEvent& e) {
    if (!main->isTap(e) || mapNo >= mapNumMax - 1) return;
    main->seMaster()->playSound("SE_CLICK");
    _reload(mapNo + 1);
}

void MapPop::_prev_btn(TouchEvent& e) {
    if (!main->isTap(e) || mapNo <= 0) return;
    main->seMaster()->playSound("SE_CLICK");
    _reload(mapNo - 1);
}

void MapPop::_help_btn(TouchEvent&) {
    host.openMapHelpPop();
    main->seMaster()->playSound("SE_CLICK");
}

}  // namespace tavro

/*
 * Shows one chapter map at a time, with its scrolling and its jump points. _init binds the touches
 * that last as long as the field, _set supplies the visited flags and the story path, and _reload
 * builds a map from them with touch handlers of its own. Touch handlers merely note flags and the
 * last position; play_loop turns these into movement. Scrolling is kept as a share from 0 (top) to
 * 1 (bottom), and _scroll applies it to slider and map together.
 */
#include "events/MapField.h"

#include "assets/AssetLibrary.h"
#include "runtime/Runtime.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/CharaGauge.h"
#include "engine/Section.h"
#include "events/MapPop.h"
#include "events/MapPro.h"
#include "services/Record.h"
#include "shell/Main.h"
#include "shell/SaveStore.h"
#include "shell/SeMaster.h"
#include "shell/StoredValues.h"
#include "text/TextField.h"

namespace tavro {

namespace {
constexpr int GAUGE_BOTH_FROM = 220;  // from this section on the boards show both gauges

// No flags, or a section outside them, counts as not visited.
bool visited(const std::vector<int>* flags, int sct) {
    return flags && sct >= 0 && sct < int(flags->size()) && (*flags)[size_t(sct)] >= 1;
}
}  // namespace

MapField::MapField(ClipInit init) : Clip(std::move(init)) {
    kakushi1 = child("kakushi1");
    kakushi2 = child("kakushi2");
    mask_mc = child("mask_mc");
    scroll_bar = child<Container>("scroll_bar");
    // Only the slider takes touches: the bar's track is drawn untouchable in the library.
    if (scroll_bar) _slider = scroll_bar->child("_slider");
    stop();
}

void MapField::_init(Main& m, MapPop& parent) {
    main = &m;
    parentMC = &parent;
    // The slider's handler is added first so that its press starts no map drag.
    fieldListeners_.add(_slider, TouchType::Press, [this](TouchEvent& e) { _mDownSlider(e); });
    fieldListeners_.add(this, TouchType::Press, [this](TouchEvent& e) { _mDownMap(e); });
    fieldListeners_.add(this, TouchType::Release, [this](TouchEvent& e) { _mUpMap(e); });
    fieldListeners_.add(this, TouchType::ReleaseOutside, [this](TouchEvent& e) { _mUpMap(e); });
    fieldListeners_.add(this, TouchType::RollOut, [this](TouchEvent& e) { _mUpMap(e); });
    // The end of a slider drag is heard on the whole popup, because the finger may have left the
    // narrow slider by then.
    fieldListeners_.add(&parent, TouchType::Release, [this](TouchEvent& e) { _mUpSlider(e); });
    fieldListeners_.add(&parent, TouchType::ReleaseOutside, [this](TouchEvent& e) { _mUpSlider(e); });
    fieldListeners_.add(&parent, TouchType::RollOut, [this](TouchEvent& e) { _mUpSlider(e); });
    // Where the touch is now: the drags read it every frame.
    fieldListeners_.add(&parent, TouchType::Press, [this](TouchEvent& e) { _mMove(e); });
    fieldListeners_.add(&parent, TouchType::Move, [this](TouchEvent& e) { _mMove(e); });
}

void MapField::_remove() {
    mapListeners_.clear();
    fieldListeners_.clear();
}

// Keeps pointers to the caller's arrays, so these must live as long as the field uses them.
// Nothing is redrawn until _reload.
void MapField::_set(const std::vector<int>& secIn, const std::vector<int>& sequence, int seqNo) {
    secInFlgArray = &secIn;
    sequenceArray = &sequence;
    sequenceNo = seqNo;
}

bool MapField::onPath(int sct) const {
    if (!sequenceArray) return false;
    // The path runs up to and including sequenceNo, cut to the array's length. For {1, 4, 9} and
    // sequenceNo 1, sections 1 and 4 are on it and 9 is not. An empty array gives -1 and the loop
    // does not run.
    const int last = std::min(sequenceNo, int(sequenceArray->size()) - 1);
    for (int i = 0; i <= last; ++i)
        if ((*sequenceArray)[size_t(i)] == sct) return true;
    return false;
}

std::string MapField::previewText(Main& m, int sct) {
    const std::string name = Section::className(sct);
    if (!m.sectionClasses().has(name)) return "";
    // Built with no scene, only to read its pages: it touches neither scene, store nor sound.
    std::shared_ptr<Section> preview = m.sectionClasses().create(name, m, nullptr, 0);
    const auto texts = preview->getTextArray();
    const auto charas = preview->getSerifCharaArray();
    std::string out;
    for (size_t i = 0; i < texts.size(); ++i) {
        // The speaker list may be shorter than the text list; such a line counts as having no
        // speaker. A spoken line is put in quotes after the name, a line without a speaker stands
        // alone, and one with neither is left out.
        const std::string chara = i < charas.size() ? charas[i] : "";
        if (!chara.empty()) out += chara + "「" + texts[i] + "」\n";
        else if (!texts[i].empty()) out += texts[i] + "\n";
    }
    return out;
}

// Fills in a point the player may jump to. The text goes both on the point and on its board, and
// the gauge shows the points stored for that section.
void MapField::placeJumpPoint(Clip& idou, int sct) {
    idou.setVisible(true);
    auto* board = idou.child<Clip>("text_board");
    const std::string text = previewText(*main, sct);
    if (auto* t = idou.child<TextField>("_text")) t->setText(text);
    if (!board) return;
    if (auto* t = board->child<TextField>("_text")) t->setText(text);
    auto* gauge = board->child<CharaGauge>("chara_gauge");
    if (!gauge) return;
    Record* so = main->saveStore().sectionRecord(sct);
    // Without a stored record that was initialised there are no points to show, so the gauge is
    // hidden. Missing numbers read as 0.
    if (so && StoredValues::intOr(so->get("initFlg"), 0) >= 1) {
        const auto pts = StoredValues::ints(so->get("gaugePoint"), 2, 0);
        // Section 219 shows one gauge, section 220 shows two.
        gauge->_init(sct < GAUGE_BOTH_FROM ? 1 : 2, {pts[0], pts[1]}, 0);
        gauge->setVisible(true);
    } else {
        gauge->setVisible(false);
    }
}

void MapField::_reload(int m) {
    if (m < 0 || m >= MAP_NUM || !main) return;
    if (_map) {
        // Only the map's own handlers go, before their clips are removed. Those of the field and
        // popup stay in fieldListeners_ for the next map.
        mapListeners_.clear();
        removeChild(_map.get());
        _map.reset();
    }
    mapNo = m;
    _map = main->runtime().assets().createClip("Map" + std::to_string(m));
    _map->setPosition(0, 0);
    addChild(_map);
    if (mask_mc) _map->setMask(shared(mask_mc));

    mapYMin = 0;
    // The lowest y the map may take, with its bottom edge on the bottom of the view: a map 300
    // taller than the view gives -300. A map that fits keeps 0 and cannot scroll.
    if (_map->height() > DISP_HEIGHT) mapYMin = int(DISP_HEIGHT - _map->height());

    // Everything that is a clip starts hidden; the loops below show what the player has reached.
    // Visited sections light their parts, but jump points need the section to be on the current
    // path.
    for (const auto& c : _map->children())
        if (dynamic_cast<Clip*>(c.get())) c->setVisible(false);

    for (const auto& [sct, parts] : *MapPro::getSecPartArray(m)) {
        if (!visited(secInFlgArray, sct)) continue;
        for (int k : parts) {
            auto* part = _map->child<Clip>("part" + std::to_string(k));
            if (!part) continue;
            part->setVisible(true);
            // A lit part must not catch touches meant for the jump points or the background.
            part->setMouseEnabled(false);
            part->setMouseChildren(false);
        }
    }

    for (const auto& [sct, n] : *MapPro::getIdouNoArray(m)) {
        auto* idou = _map->child<Clip>("idou" + std::to_string(n));
        if (!idou) continue;
        Clip* board = idou->child<Clip>("text_board");
        // Closed: the point is entering its frame 1, so its script runs as it is bound.
        idou->addFrameScript(1, [idou, board] { idou->stop(); if (board) board->setVisible(false); });
        idou->addFrameScript(2, [idou, board] { idou->stop(); if (board) board->setVisible(true); });
        if (onPath(sct)) placeJumpPoint(*idou, sct);
        // A plain copy for the handlers below, as C++17 lambdas cannot capture a structured
        // binding.
        const int num = n;
        if (auto* btn = idou->child<Container>("_btn")) {
            btn->setMouseChildren(false);
            mapListeners_.add(btn, TouchType::Release, [this, num](TouchEvent& e) { _idouBtn(e, num); });
        }
        if (board)
            if (auto* btn = board->child<Container>("idou_btn")) {
                btn->setMouseChildren(false);
                mapListeners_.add(btn, TouchType::Release, [this, num](TouchEvent& e) { _idouBtn2(e, num); });
            }
    }

    if (auto* haikei = _map->child("haikei")) {
        // The background may itself be a clip, in which case the loop above has hidden it.
        haikei->setVisible(true);
        mapListeners_.add(haikei, TouchType::Release, [this](TouchEvent& e) { _map_haikei(e); });
    }
    marker = _map->child("marker");
    if (marker) marker->setVisible(false);

    const bool current = m == main->state().chapterNo;
    if (current && marker)
        if (auto part = MapPro::markerPart(m, main->state().sectionNo))
            if (auto* p = _map->child("part" + std::to_string(*part))) {
                marker->setPosition(p->x(), p->y());
                marker->setVisible(true);
            }
    if (current) {
        const int markerY = marker ? int(marker->y()) : 0;
        // Puts the marker at mid-height as far as the map's edges allow. A marker in the top half
        // of the first screen leaves the map at 0. Maps of other chapters start at the top.
        _map->setY(std::clamp(DISP_HEIGHT / 2 - markerY, mapYMin, 0));
    }
    // Brings the slider in line with the position just chosen.
    _scroll(shareOfMap());

    // The new map was added above these, so they are raised again to cover its edges.
    for (DisplayObject* o : {kakushi1, kakushi2, static_cast<DisplayObject*>(scroll_bar)})
        if (o) moveToTop(o);
}

double MapField::shareOfMap() const {
    // Both values are negative or 0, so the share is positive: y -150 with a minimum of -300 gives
    // 0.5. A map that cannot scroll gives 0 and avoids a division by 0.
    return mapYMin < 0 && _map ? _map->y() / mapYMin : 0.0;
}

void MapField::_scroll(double per) {
    dispPer = per;
    if (_slider) _slider->setY(SCROLL_HEIGHT * per);
    if (_map) _map->setY(mapYMin * per);
}

// Frame 1 of a point hides its board through the frame script. Callers check _map first.
void MapField::closeAll() {
    for (const auto& [sct, n] : *MapPro::getIdouNoArray(mapNo))
        if (auto* idou = _map->child<Clip>("idou" + std::to_string(n))) idou->gotoAndStop(1);
}

void MapField::_idouBtn(TouchEvent& e, int idouNo) {
    if (!_map || parentMC->stat != PopUp::STAT_OPENED || !main->isTap(e)) return;
    main->seMaster()->playSound("SE_CLICK");
    auto* tapped = _map->child<Clip>("idou" + std::to_string(idouNo));
    // Read before closeAll, which puts every point back on frame 1. This makes a second tap on an
    // open point close it, and leaves at most one board open.
    const bool wasOpen = tapped && tapped->currentFrame() == 2;
    closeAll();
    if (tapped && !wasOpen) {
        tapped->gotoAndStop(2);
        // Draws the open board over neighbouring points.
        _map->moveToTop(tapped);
    }
}

void MapField::_map_haikei(TouchEvent& e) {
    if (!_map || !main->isTap(e) || parentMC->stat != PopUp::STAT_OPENED) return;
    main->seMaster()->playSound("SE_CLICK");
    closeAll();
}

void MapField::_idouBtn2(TouchEvent& e, int idouNo) {
    if (!main->isTap(e)) return;
    // Handlers carry the point's number, and the section is looked up on the map now shown.
    const int sct = MapPro::getIdouSection(mapNo, idouNo);
    // A section whose story is not written yet is shown but cannot be jumped to.
    if (!main->sectionClasses().has(Section::className(sct))) return;
    if (main->state().loadOptionNGFlg == 0) {
        main->seMaster()->playSound("SE_CLICK");
        parentMC->openLoadKakuninPop(sct);
    } else {
        parentMC->idouSection(sct);
    }
}

// Converts on each call, so the result is in the field's own scale, the one in which slider and
// map are placed.
int MapField::mouseY() const { return int(std::floor(stageToLocal(Point{0, lastStageY_}).y)); }

void MapField::_mMove(TouchEvent& e) { lastStageY_ = e.stage.y; }

void MapField::_mDownMap(TouchEvent& e) {
    lastStageY_ = e.stage.y;
    if (sliderTouchFlg == 0) scrollTouchFlg = 1;
}

void MapField::_mUpMap(TouchEvent&) { scrollTouchFlg = 0; }

void MapField::_mDownSlider(TouchEvent& e) {
    lastStageY_ = e.stage.y;
    sliderTouchFlg = 1;
}

void MapField::_mUpSlider(TouchEvent&) { sliderTouchFlg = 0; }

void MapField::play_loop() {
    if (!_map) return;
    // Both touch flags use 0 for idle, 1 for just pressed and 2 for dragging. The step at 1 only
    // records the starting positions, so nothing jumps on the press. The slider is handled first
    // and returns, so it wins over a map drag.
    if (sliderTouchFlg == 1) {
        sliderTouchFlg = 2;
        prevMouseY = mouseY();
        prevSliderY = _slider ? int(_slider->y()) : 0;
        return;
    }
    if (sliderTouchFlg == 2) {
        const int y = mouseY();
        const int sliderY = std::clamp(prevSliderY + (y - prevMouseY), 0, SCROLL_HEIGHT);
        // Updated even when the slider is held at its end, so it moves as soon as the finger turns
        // back.
        prevMouseY = y;
        prevSliderY = sliderY;
        // Works out to sliderY / SCROLL_HEIGHT: 0 at the top, 1 at the bottom, and 0.25 a quarter
        // of the way down.
        _scroll(1 - double(sliderY - SCROLL_HEIGHT) / (0 - SCROLL_HEIGHT));
        return;
    }
    if (scrollTouchFlg == 1) {
        prevMouseY = mouseY();
        prevMapY = int(_map->y());
        scrollTouchFlg = 2;
    } else if (scrollTouchFlg == 2) {
        const int y = mouseY();
        // Dragging moves the map with the finger but never past its edges. With a map that fits,
        // both limits are 0 and it stays put.
        const int mapY = std::clamp(prevMapY + (y - prevMouseY), mapYMin, 0);
        prevMouseY = y;
        prevMapY = mapY;
        _map->setY(mapY);
        // The map is already in place; this call moves the slider to match.
        _scroll(shareOfMap());
    }
}

}  // namespace tavro

/*
 * Plays a short scripted animation on a chapter map, as a chain of moveStat stages stepped by
 * play_loop. _set1 comes first, since it builds the map; _set2 then measures on that map where the
 * pan must end, and _open starts the show. The visited flags are read through a pointer to the
 * caller's live array. Parts visited between _set1 and the end of the fade-out therefore light up
 * during the animation.
 */
#include "events/Map2Pop.h"

#include "assets/AssetLibrary.h"
#include "runtime/Runtime.h"

#include <string>

#include "common/Ad.h"
#include "engine/GameHost.h"
#include "events/HappyEndPop.h"
#include "events/MapPro.h"
#include "shell/Main.h"
#include "shell/SeMaster.h"

namespace tavro {

Map2Pop::Map2Pop(ClipInit init, Main& main, GameHost& scene)
    : PopUp(std::move(init), &main, &scene.hostClip(), OPEN_SEC, CLOSE_SEC, FADE_TYPE_ALL), gameScene(scene) {
    ad_dummy = child("ad_dummy");
    close_btn = child("close_btn");
    map_logo = child("map_logo");
    mask_mc = child("mask_mc");
    tuto_mc = child<Clip>("tuto_mc");
    if (tuto_mc) {
        tuto_mc->addFrameScript(1, [this] {  // runs now too: the clip is entering frame 1
            tuto_mc->stop();
            tuto_mc->setVisible(false);
        });
        tuto_mc->addFrameScript(2, [this] { tuto_mc->setVisible(true); });
        tuto_mc->addFrameScript(15, [this] { tuto_mc->stop(); });
    }
    addFrameScript(1, [this] { stop(); });
}

void Map2Pop::_init() {
    PopUp::_init();
    if (close_btn)
        closeListener_ = close_btn->addTouchListener(TouchType::Release, [this](TouchEvent& e) { _closeBtn(e); });
}

void Map2Pop::_remove() {
    PopUp::_remove();
    // Drops the handle so the button no longer calls into this popup.
    closeListener_.reset();
}

void Map2Pop::_set1(int chapterNo, const std::vector<int>& secIn, int sectionNo) {
    openableFlg = 1;
    mapNo = chapterNo;
    secInFlgArray = &secIn;
    prevSctNo = sectionNo;
    // Lights the parts visited so far and puts the marker on the old section. This is the picture
    // the animation starts from, so it has to be built before the new section is flagged.
    _reload(mapNo);
    setAd();
}

void Map2Pop::_set2(int secNo, int mode) {
    nextSctNo = secNo;
    modeFlg = mode;
    if (_map && mask_mc)
        if (auto part = MapPro::markerPart(main->state().chapterNo, nextSctNo))
            if (auto* p = _map->child("part" + std::to_string(*part))) {
                // Mask position minus part position is the map position that brings the part under
                // the mask's origin. With the mask at x 320 and the part at x 100, the map goes to
                // x 220.
                targetX = int(mask_mc->x() - p->x());
                targetY = int(mask_mc->y() - p->y());
            }
    if (tuto_mc) tuto_mc->setVisible(false);
}

void Map2Pop::_open() {
    if (openableFlg != 1) return;
    PopUp::_open();
    // Hidden until stepFinish, so the animation cannot be closed halfway.
    if (close_btn) close_btn->setVisible(false);
    openableFlg = 0;
}

void Map2Pop::call_opened() {
    PopUp::call_opened();
    moveStat = MOVE_FADE_OUT;
    moveCnt = 0;
    if (modeFlg == MODE_NORMAL) startAd();
}

void Map2Pop::_close() {
    PopUp::_close();
    // Stops the stage chain, so a close in the middle leaves no step running.
    moveStat = MOVE_IDLE;
    stopAd();
}

void Map2Pop::_reload(int m) {
    // A number outside 0 to 7 changes nothing and keeps the map that is there.
    if (m < 0 || m >= MAP_NUM) return;
    mapNo = m;
    if (_map) removeChild(_map);
    auto map = main->runtime().assets().createClip("Map" + std::to_string(m));
    // The display list owns the map through addChild; _map is a plain pointer into it and is
    // replaced in each rebuild.
    _map = map.get();
    _map->setPosition(0, 0);
    addChild(map);
    if (mask_mc) _map->setMask(shared(mask_mc));
    // The new map was added on top, so the logo and button are raised above it again.
    if (map_logo) moveToTop(map_logo);
    if (close_btn) moveToTop(close_btn);
    // Hides the clips among the children, then _reload2 shows the visited parts. Children that are
    // not clips stay as drawn.
    for (const auto& c : _map->children())
        if (dynamic_cast<Clip*>(c.get())) c->setVisible(false);
    _reload2();
    marker = _map->child("marker");
    if (!marker) return;
    marker->setVisible(false);
    if (m == main->state().chapterNo)
        if (auto part = MapPro::markerPart(m, prevSctNo))
            if (auto* p = _map->child("part" + std::to_string(*part))) {
                marker->setPosition(p->x(), p->y());
                marker->setVisible(true);
            }
    if (mask_mc) _map->setPosition(int(mask_mc->x() - marker->x()), int(mask_mc->y() - marker->y()));
}

void Map2Pop::_reload2() {
    if (!_map || !secInFlgArray) return;
    for (const auto& [sct, parts] : *MapPro::getSecPartArray(mapNo)) {
        // A section beyond the end of the flags counts as not visited. Parts are only ever
        // switched on here, so a second run adds the new ones and leaves the rest.
        if (sct >= int(secInFlgArray->size()) || (*secInFlgArray)[size_t(sct)] < 1) continue;
        for (int k : parts)
            if (auto* part = _map->child("part" + std::to_string(k))) part->setVisible(true);
    }
}

// Moves the marker to the new section while its alpha is still 0, so the move is not seen.
void Map2Pop::_reload3() {
    if (!marker || !_map) return;
    marker->setVisible(false);
    if (mapNo != main->state().chapterNo) return;
    if (auto part = MapPro::markerPart(mapNo, nextSctNo))
        if (auto* p = _map->child("part" + std::to_string(*part))) {
            marker->setPosition(p->x(), p->y());
            marker->setVisible(true);
        }
}

void Map2Pop::play_loop() {
    PopUp::play_loop();
    switch (moveStat) {
        case MOVE_FADE_OUT: stepFadeOut(); break;
        case MOVE_PAN: stepPan(); break;
        case MOVE_FADE_IN: stepFadeIn(); break;
        case MOVE_FINISH: stepFinish(); break;
        default: break;
    }
}

void Map2Pop::stepFadeOut() {
    if (moveCnt < FADE_OUT_FRAMES) {
        ++moveCnt;
        // Takes off 1/28 per call. After 28 calls the next one sets alpha to exactly 0, which
        // removes any rounding left over.
        if (marker) marker->setAlpha(marker->alpha() - 1.0 / FADE_OUT_FRAMES);
        return;
    }
    moveCnt = 0;
    if (marker) marker->setAlpha(0);
    _reload2();
    moveStat = MOVE_PAN;
}

void Map2Pop::stepPan() {
    const int dx = _map ? int(targetX - _map->x()) : 0;
    const int dy = _map ? int(targetY - _map->y()) : 0;
    // Each call covers a tenth of what is left, so the pan slows down as it arrives: 100 pixels
    // away moves 10, then 90 moves 9. The test is on the squared distance: a gap of 3 (9) still
    // moves, while a gap of 2 (4) snaps to the target. Without a map both gaps are 0 and the stage
    // passes at once.
    if (dx * dx + dy * dy > 5) {
        _map->setPosition(_map->x() + dx / 10.0, _map->y() + dy / 10.0);
        return;
    }
    if (_map) _map->setPosition(targetX, targetY);
    moveCnt = 0;
    _reload3();
    if (modeFlg == MODE_TUTORIAL && tuto_mc) {
        // The map was added later than the tutorial clip and would cover it.
        moveToTop(tuto_mc);
        tuto_mc->gotoAndPlay(2);
    }
    moveStat = MOVE_FADE_IN;
}

void Map2Pop::stepFadeIn() {
    if (moveCnt < FADE_IN_FRAMES) {
        ++moveCnt;
        if (marker) marker->setAlpha(marker->alpha() + 1.0 / FADE_IN_FRAMES);
        return;
    }
    if (marker) marker->setAlpha(1);
    moveStat = MOVE_FINISH;
}

void Map2Pop::stepFinish() {
    moveStat = MOVE_IDLE;
    moveCnt = 0;
    if (modeFlg == MODE_BAD_END) {
        // The scene takes over from here, so the close button stays hidden.
        gameScene.call_map2Drawn();
        return;
    }
    if (close_btn) close_btn->setVisible(true);
}

void Map2Pop::_closeBtn(TouchEvent& e) {
    if (!main->isTap(e) || stat != STAT_OPENED) return;
    main->seMaster()->playSound("SE_CLICK");
    gameScene.closeMap2Pop();
}

Ad* Map2Pop::banner() const { return main->ad_feed2(); }

DisplayObject* Map2Pop::bannerSpot() const { return ad_dummy; }

}  // namespace tavro

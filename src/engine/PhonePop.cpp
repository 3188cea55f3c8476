/*
 * Drives the phone through closed, opening, opened and closing. _open and _close start a change by
 * setting stat and zeroing animeCnt; play_loop, called once per tick, steps the timeline and on
 * the ninth tick hands over to call_opened or call_closed. It also runs the inner phone and turns
 * the feed ad on or off by checkAdOK. _init must come first, since it connects the inner phone and
 * parks the popup off to the side.
 */
#include "engine/PhonePop.h"

#include "assets/AssetLibrary.h"
#include "common/Ad.h"
#include "engine/GameScene.h"
#include "engine/PhoneListPage.h"
#include "engine/Smapho.h"
#include "shell/Main.h"

namespace tavro {

PhonePop::PhonePop(ClipInit init) : Clip(std::move(init)) {
    smapho_mc = child<Smapho>("smapho_mc");
    if (!smapho_mc) throw AssetError("PhonePop: no child 'smapho_mc' built as Smapho");
    smapho = smapho_mc;
    addFrameScript(FRAME_CLOSED_NO, [this] { stop(); });
    addFrameScript(FRAME_OPENED_NO, [this] { stop(); });
    stop();
}

void PhonePop::_init(Main& main, GameScene& scene, double fadeInSec, double fadeOutSec, int posX, int posY) {
    this->main = &main;
    this->scene = &scene;
    this->fadeInSec = fadeInSec;
    this->fadeOutSec = fadeOutSec;
    this->posX = posX;
    this->posY = posY;
    setVisible(false);
    stat = STAT_CLOSED;
    setX(PARK_X);
    smapho->_init(main, scene, *this);
    setAdPos();
}

void PhonePop::_remove() {
    smapho->_remove();
    stopAd();
}

// Opening while closing starts the opening afresh.
void PhonePop::_open() {
    if (stat == STAT_OPENING || stat == STAT_OPENED) return;
    setPosition(posX, posY);
    stat = STAT_OPENING;
    // Stays hidden until the first opening tick, which shows it on the first animation frame.
    setVisible(false);
    animeCnt = 0;
    smapho->_open();
    setAd();
}

void PhonePop::_close() {
    // A phone still opening can be closed: the closing run starts from its own label, not from the
    // frame reached.
    if (stat == STAT_CLOSING || stat == STAT_CLOSED) return;
    stat = STAT_CLOSING;
    setAlpha(1);
    animeCnt = 0;
    stopAd();
}

void PhonePop::play_loop() {
    if (stat == STAT_OPENING) tickOpening();
    else if (stat == STAT_CLOSING) tickClosing();
    // Runs in all four states, so the inner phone ticks while the popup is closed too.
    smapho->play_loop();
    if (stat == STAT_OPENED) {
        if (checkAdOK()) startAd();
        else stopAd();
    }
}

// Eight animation frames from the label, then the rest frame on the ninth tick.
void PhonePop::tickOpening() {
    ++animeCnt;
    if (animeCnt == 1) {
        setVisible(true);
        gotoAndStop("FRAME_OPEN");
    } else if (animeCnt < ANIMECNT_MAX) {
        gotoAndStop(currentFrame() + 1);
    } else {
        gotoAndStop(FRAME_OPENED_NO);
        animeCnt = 0;
        // play_loop finds the state opened right after this, so the ad check runs twice on this
        // tick.
        call_opened();
    }
}

void PhonePop::tickClosing() {
    ++animeCnt;
    if (animeCnt == 1) {
        gotoAndStop("FRAME_CLOSE");
    } else if (animeCnt < ANIMECNT_MAX) {
        gotoAndStop(currentFrame() + 1);
    } else {
        gotoAndStop(FRAME_CLOSED_NO);
        animeCnt = 0;
        call_closed();
    }
}

bool PhonePop::_isActive() const { return stat != STAT_CLOSED; }

void PhonePop::call_opened() {
    stat = STAT_OPENED;
    setAlpha(1);
    if (checkAdOK()) startAd();
}

void PhonePop::call_closed() {
    setX(PARK_X);
    stat = STAT_CLOSED;
    setVisible(false);
    stopAd();
}

void PhonePop::setAdPos() {
    if (!main || !main->ad_feed1()) return;
    const PhoneListPage& list = *smapho->list_page;
    const DisplayObject& dummy = *list.ad_dummy;
    // The placeholder's position is relative to the list, so the two offsets are added; fractions
    // are dropped.
    main->ad_feed1()->_set_location(int(list.x() + dummy.x()), int(list.y() + dummy.y()), int(dummy.width()),
                                  int(dummy.height()));
}

void PhonePop::setAd() {
    if (main && main->ad_feed1()) main->ad_feed1()->_reload_sec_over();
}

void PhonePop::startAd() {
    // play_loop calls this on each tick while the check passes; adStat keeps the ad from being
    // started again.
    if (adStat != 0) return;
    if (main && main->ad_feed1()) main->ad_feed1()->_start();
    adStat = 1;
}

void PhonePop::stopAd() {
    if (main && main->ad_feed1()) main->ad_feed1()->_stop();
    adStat = 0;
}

// Once the list has shown for 14 checks with no popup up, the feed shows at once on every
// later return to the list, until a popup is seen during a list check.
bool PhonePop::checkAdOK() {
    if (smapho->pageNo != Smapho::PAGE_LIST) return false;
    if (scene && scene->isActiveAnyPopUp()) {
        anyPopUpActiveCnt = 0;
        return false;
    }
    // From 0, checks 1 to 14 count up and fail, and the 15th is the first to pass. Leaving the
    // list does not reset the count.
    if (anyPopUpActiveCnt >= ANY_POP_ACTIVE_CNT_MAX) return true;
    ++anyPopUpActiveCnt;
    return false;
}

}  // namespace tavro

#include "shell/PopUp.h"

#include "common/Ad.h"
#include "display/Stage.h"
#include "shell/GameConstants.h"
#include "shell/Main.h"

namespace tavro {

PopUp::PopUp(ClipInit init, Main* main, Clip* scene, double openSec, double closeSec, int fadeType,
             int posX, int posY)
    : Clip(std::move(init)), main(main), scene(scene), posX(posX), posY(posY), fadeType(fadeType),
      openSec(openSec), closeSec(closeSec) {
    setVisible(false);
    setX(PARK_X);
}

void PopUp::_init() {}

void PopUp::_remove() { listeners_.clear(); }

void PopUp::setAd() {
    Ad* ad = banner();
    DisplayObject* spot = bannerSpot();
    if (ad && spot) ad->_setOver(*spot);
}

void PopUp::startAd() {
    if (Ad* ad = banner()) ad->_start();
}

void PopUp::stopAd() {
    if (Ad* ad = banner()) ad->_stop();
}

void PopUp::listenTap(DisplayObject* target, std::function<void()> fn) {
    listeners_.add(target, TouchType::Release, [this, fn = std::move(fn)](TouchEvent& e) {
        if (main->isTap(e)) fn();
    });
}

// While it is up, what it covers changes little and the popup itself much (bubbles bob, a map is
// dragged): the stage's cut lets the renderer keep the picture under it.
void PopUp::_open() {
    setPosition(posX, posY);
    stat = STAT_OPENING;
    setVisible(true);
    setAlpha(1);
    fadeCnt = 0;
    if (fadesIn()) setAlpha(0);
    if (Stage* s = stage(); s && s->cut().get() != this) {
        cutBefore_ = s->cut();
        s->setCut(this);
    }
}

void PopUp::call_opened() {
    stat = STAT_OPENED;
    setAlpha(1);
}

void PopUp::_close() {
    stat = STAT_CLOSING;
    setAlpha(1);
}

void PopUp::call_closed() {
    setX(PARK_X);
    stat = STAT_CLOSED;
    setAlpha(1);
    setVisible(false);
    if (fadesOut()) setAlpha(0);
    if (Stage* s = stage(); s && s->cut().get() == this) s->setCut(cutBefore_.lock().get());
    cutBefore_.reset();
}

void PopUp::play_loop() {
    if (stat == STAT_OPENING) tickOpening();
    // Not an else: a popup that its call_opened closed at once counts its first closing tick now.
    if (stat == STAT_CLOSING) tickClosing();
}

bool PopUp::_isActive() const { return stat == STAT_OPENING || stat == STAT_OPENED; }

// A phase of s seconds ends on the first tick at which the count reaches s x FRAME_RATE, a real
// number, so it lasts max(1, ceil(s x FRAME_RATE)) ticks.
void PopUp::tickOpening() {
    ++fadeCnt;
    const double frames = openSec * FRAME_RATE;
    if (fadeCnt < frames) {
        if (fadesIn()) setAlpha(fadeCnt / frames);
        return;
    }
    fadeCnt = 0;
    call_opened();
}

void PopUp::tickClosing() {
    ++fadeCnt;
    const double frames = closeSec * FRAME_RATE;
    if (fadeCnt < frames) {
        if (fadesOut()) setAlpha(1 - fadeCnt / frames);
        return;
    }
    fadeCnt = 0;
    call_closed();
}

}  // namespace tavro

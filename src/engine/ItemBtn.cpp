/*
 * Runs the button by its timeline: _open and _close set stat, jump to a labelled frame and leave
 * the frame scripts to show and stop the clip. runStarted comes after the jump, so an override
 * works on the children of the frame just entered.
 */
#include "engine/ItemBtn.h"

namespace tavro {

ItemBtn::ItemBtn(ClipInit init) : Clip(std::move(init)) {
    addFrameScript(1, [this] {
        stop();
        setVisible(false);
    });
    addFrameScript(FRAME_SHOW_IN, [this] { setVisible(true); });
    addFrameScript(FRAME_IN_END, [this] { stop(); });
    addFrameScript(FRAME_SHOW_OUT, [this] { setVisible(true); });
    addFrameScript(FRAME_OUT_END, [this] {
        stop();
        setVisible(true);
    });
    setVisible(false);
}

void ItemBtn::_init(Main& m, GameScene& s) {
    main = &m;
    scene = &s;
}

void ItemBtn::_remove() {}

void ItemBtn::_open() {
    if (_isActive()) return;
    stat = STAT_OPENING;
    setVisible(true);
    gotoAndPlay("FRAME_OPENING");
    runStarted();
}

void ItemBtn::call_opened() {
    stat = STAT_OPENED;
    gotoAndStop("FRAME_OPENED");
    runStarted();
}

void ItemBtn::_close() {
    // A repeated close, or one on a closed button, must not restart the slide-out.
    if (stat == STAT_CLOSING || stat == STAT_CLOSED) return;
    stat = STAT_CLOSING;
    gotoAndPlay("FRAME_CLOSING");
    runStarted();
}

void ItemBtn::call_closed() {
    stat = STAT_CLOSED;
    gotoAndStop("FRAME_CLOSED");
    setVisible(false);
}

bool ItemBtn::_isActive() const { return stat == STAT_OPENING || stat == STAT_OPENED; }

}  // namespace tavro

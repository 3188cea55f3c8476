/*
 * Holds the card's picture on the frame _set picks and plays the card's own timeline from frame 2
 * to its stop at 108, started by _open without waiting for call_opened.
 */
#include "events/DayStartPop.h"

#include "engine/GameHost.h"
#include "shell/Main.h"

namespace tavro {

DayStartPop::DayStartPop(ClipInit init, Main& main, GameHost& scene)
    : PopUp(std::move(init), &main, &scene.hostClip(), OPEN_SEC, CLOSE_SEC, FADE_TYPE_CANCEL), gameScene(scene) {
    _in = child<Clip>("_in");
    if (_in) _in->stop();
    addFrameScript(1, [this] { stop(); });
    addFrameScript(108, [this] { stop(); });
}

void DayStartPop::_set(int dayNo) {
    if (_in) _in->gotoAndStop(dayNo);
}

void DayStartPop::_open() {
    PopUp::_open();
    gotoAndPlay(2);
}

void DayStartPop::call_opened() {
    PopUp::call_opened();
    gameScene.closeDayStartPop();
}

}  // namespace tavro

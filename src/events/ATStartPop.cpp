/*
 * Plays a banner from frame 2 to a stop at 20 and, on closing, on to a stop at 30. onTap does not
 * call _close itself but hands the request to the game scene.
 */
#include "events/ATStartPop.h"

#include "engine/GameHost.h"
#include "shell/Main.h"

namespace tavro {

ATStartPop::ATStartPop(ClipInit init, Main& main, GameHost& scene)
    : PopUp(std::move(init), &main, &scene.hostClip(), 0.7, 0.4, FADE_TYPE_CANCEL), gameScene(scene) {
    // The stop on frame 1 keeps the clip still until _open jumps past it.
    for (int frame : {1, 20, 30}) addFrameScript(frame, [this] { stop(); });
}

void ATStartPop::_init() {
    PopUp::_init();
    tapListener_ = addTouchListener(TouchType::Release, [this](TouchEvent& e) { onTap(e); });
}

void ATStartPop::_remove() {
    PopUp::_remove();
    tapListener_.reset();
}

void ATStartPop::_open() {
    PopUp::_open();
    gotoAndPlay(2);
}

void ATStartPop::_close() {
    PopUp::_close();
    play();
}

void ATStartPop::onTap(TouchEvent& e) {
    if (!main->isTap(e) || stat != STAT_OPENED) return;
    gameScene.closeATStartPop();
}

}  // namespace tavro

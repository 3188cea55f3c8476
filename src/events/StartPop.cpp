/*
 * Plays the card's opening and turns one press into a close request to the scene. _open starts the
 * clip at frame 2, and the script on frame 60 stops it and sets DISP_WAITING. _press needs both
 * that flag and STAT_OPENED, so the timeline and the popup's own opening must both have finished.
 */
#include "events/StartPop.h"

#include "engine/GameHost.h"
#include "shell/Main.h"

namespace tavro {

StartPop::StartPop(ClipInit init, Main& main, GameHost& scene)
    : PopUp(std::move(init), &main, &scene.hostClip(), OPEN_SEC, CLOSE_SEC, FADE_TYPE_CLOSE), gameScene(scene) {
    text_mc = child<Clip>("text_mc");
    addFrameScript(1, [this] {
        stop();
        if (text_mc) text_mc->setVisible(false);
    });
    addFrameScript(2, [this] {
        if (text_mc) text_mc->setVisible(true);
    });
    addFrameScript(60, [this] {
        stop();
        dispFlg = DISP_WAITING;
    });
    addFrameScript(120, [this] { stop(); });
}

void StartPop::_init() {
    PopUp::_init();
    pressListener_ = addTouchListener(TouchType::Press, [this](TouchEvent& e) { _press(e); });
}

void StartPop::_remove() {
    PopUp::_remove();
    pressListener_.reset();
}

void StartPop::_open() {
    PopUp::_open();
    gotoAndPlay(2);
}

// Any press on the card counts, without the tap test; only the first one once it waits.
void StartPop::_press(TouchEvent&) {
    if (dispFlg != DISP_WAITING || stat != STAT_OPENED) return;
    // The clip rests on frame 60 here, so it goes on from 61 to the stop on 120.
    gotoAndPlay(currentFrame() + 1);
    dispFlg = DISP_TAKEN;
    gameScene.closeStartPop();
}

}  // namespace tavro

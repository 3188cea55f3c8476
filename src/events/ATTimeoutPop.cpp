/*
 * Plays a banner with no touch handling: _open starts the timeline and the sound, and call_opened
 * requests the close.
 */
#include "events/ATTimeoutPop.h"

#include "engine/GameHost.h"
#include "shell/Main.h"
#include "shell/SeMaster.h"
#include "shell/SeRegister.h"

namespace tavro {

ATTimeoutPop::ATTimeoutPop(ClipInit init, Main& main, GameHost& scene)
    : PopUp(std::move(init), &main, &scene.hostClip(), 1, 3, FADE_TYPE_CANCEL), gameScene(scene) {
    for (int frame : {1, 120}) addFrameScript(frame, [this] { stop(); });
}

void ATTimeoutPop::_open() {
    PopUp::_open();
    gotoAndPlay(2);
    main->seMaster()->playSound(SeRegister::SE_AT_FAIL);
}

void ATTimeoutPop::_close() {
    PopUp::_close();
    play();
}

void ATTimeoutPop::call_opened() {
    // The base goes first, so its opened handling is done before the scene is asked to close.
    PopUp::call_opened();
    gameScene.closeATTimeoutPop();
}

}  // namespace tavro

/*
 * Drives a scene switch from the curtain's timeline: frame scripts call the context, which must
 * answer with _end() to leave the closed frame.
 */
#include "shell/LoadingMC.h"

#include "shell/Main.h"

namespace tavro {

LoadingMC::LoadingMC(ClipInit init, Main& m, int kidou) : Clip(std::move(init)), main(m), kidouFlg(kidou) {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(FRAME_SHOW, [this] { setVisible(true); });
    addFrameScript(FRAME_SWITCH, [this] { _start2(); });
    addFrameScript(FRAME_CLOSED, [this] { stop(); });
    addFrameScript(FRAME_DONE, [this] {
        setVisible(false);
        stop();
        _end2();
    });
}

void LoadingMC::_start() {
    main.stopAd();
    gotoAndPlay(kidouFlg == 0 ? "FRAME_OUT" : "FRAME_KIDOU");
}

void LoadingMC::_start2() {
    // Set before the call, so a moveScene() made during the switch is queued and not lost.
    switched = true;
    main.toNextScene();
}

void LoadingMC::_end() { gotoAndPlay("FRAME_IN"); }

void LoadingMC::_end2() { main.curtainDone(*this); }

}  // namespace tavro

#pragma once
// The loading curtain drawn over a scene switch. It closes (from "FRAME_OUT", or from
// "FRAME_KIDOU" at launch and after a long absence), tells the context on frame 21 to switch,
// rests closed on frame 22 until the new scene has started, then opens from "FRAME_IN" and on
// frame 43 hands itself back to the context.
#include "display/Clip.h"

namespace tavro {

class Main;

class LoadingMC : public Clip {
public:
    static constexpr int FRAME_SHOW = 2;
    static constexpr int FRAME_SWITCH = 21;
    static constexpr int FRAME_CLOSED = 22;
    static constexpr int FRAME_DONE = 43;

    LoadingMC(ClipInit init, Main& main, int kidouFlg = 0);

    void _start();
    void _start2();
    void _end();
    void _end2();

    Main& main;
    int kidouFlg;
    // Set on frame 21: from then on the switch is under way and a new request must wait.
    bool switched = false;
};

}  // namespace tavro

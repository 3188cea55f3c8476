#pragma once
// The item button beside the info bar; it opens and closes with the bar.
//
// Its timeline (the map button has the same one): frame 1 stops and hides, "FRAME_OPENING" (2)
// slides in up to the stop on frame 9, "FRAME_CLOSING" (10) slides out up to the stop on frame
// 17, which keeps the clip shown with its picture off-screen. Nothing calls call_opened or
// call_closed in play, so a button stays OPENING after _open and CLOSING after _close.
#include "display/Clip.h"

namespace tavro {

class GameScene;
class Main;

class ItemBtn : public Clip {
public:
    static constexpr int STAT_CLOSED = 0;
    static constexpr int STAT_OPENING = 1;
    static constexpr int STAT_OPENED = 2;
    static constexpr int STAT_CLOSING = 3;
    static constexpr int FRAME_SHOW_IN = 2;
    static constexpr int FRAME_IN_END = 9;
    static constexpr int FRAME_SHOW_OUT = 10;
    static constexpr int FRAME_OUT_END = 17;

    explicit ItemBtn(ClipInit init);

    void _init(Main& main, GameScene& scene);
    void _remove();
    void _open();
    void call_opened();
    void _close();
    void call_closed();
    bool _isActive() const;

    Main* main = nullptr;
    GameScene* scene = nullptr;
    int stat = STAT_CLOSED;

protected:
    // Runs right after each run of the timeline has been started (and after call_opened).
    virtual void runStarted() {}
};

}  // namespace tavro

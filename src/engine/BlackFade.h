#pragma once
// The black fade: covers the screen, advances the story while black, and uncovers it.
//
// Frame 1 rests (stopped, hidden), frame 2 shows, "OPEN" starts the fade to black, frame 34 is
// fully black and advances the story, "CLOSE" starts the fade back and frame 64 ends it. Presses
// are refused while the fade is active, so it always runs through to frame 64.
//
// The advance on frame 34 may load a page that asks for the fade again: that page's _open sends
// the clip back to "OPEN" and the closing that follows the advance sends it on to "CLOSE" in the
// same step, so the page gets neither a second covering nor a second advance.
#include "display/Clip.h"

namespace tavro {

class GameScene;
class Main;

class BlackFade : public Clip {
public:
    static constexpr int FRAME_REST = 1;
    static constexpr int FRAME_SHOW = 2;
    static constexpr int FRAME_BLACK = 34;
    static constexpr int FRAME_END = 64;
    static constexpr double PARK_X = 5000;

    explicit BlackFade(ClipInit init);

    void _init(Main& main, GameScene& scene);
    void _remove();
    void _open();
    void _close();
    bool _isActive() const;

    Main* main = nullptr;
    GameScene* scene = nullptr;
    // 0 idle, 1 covering, 2 uncovering after the advance.
    int stat = 0;

protected:
    // The scene's side of frame 34: the advance, then the scene's closing of the fade.
    virtual void sceneToNext();
    virtual void sceneCloseFade();

private:
    void _stop();
    void _end();
};

}  // namespace tavro

#pragma once
// The start card of the prologue, shown once per save data: it plays in, waits for a press
// anywhere on it, and hands over to the scene, which starts the section under its fade-out.
#include "display/TouchEvent.h"
#include "shell/PopUp.h"

namespace tavro {

class GameHost;
class Main;

class StartPop : public PopUp {
public:
    static constexpr double OPEN_SEC = 2;
    static constexpr double CLOSE_SEC = 2;
    static constexpr int DISP_PLAYING = 0;  // still playing in
    static constexpr int DISP_WAITING = 1;  // waits for the press
    static constexpr int DISP_TAKEN = 2;    // the press has been taken

    StartPop(ClipInit init, Main& main, GameHost& scene);

    void _init() override;
    void _remove() override;
    void _open() override;

    GameHost& gameScene;
    Clip* text_mc = nullptr;
    int dispFlg = DISP_PLAYING;

private:
    void _press(TouchEvent& e);
    TouchListenerHandle pressListener_;
};

}  // namespace tavro

#pragma once
// The banner that opens an interrogation run. A tap once it has opened sends it away; the game
// scene then shows the interrogation gauge.
#include "shell/PopUp.h"

namespace tavro {

class GameHost;
class Main;

class ATStartPop : public PopUp {
public:
    ATStartPop(ClipInit init, Main& main, GameHost& scene);

    void _init() override;
    void _remove() override;
    void _open() override;
    void _close() override;

    GameHost& gameScene;

private:
    void onTap(TouchEvent& e);

    TouchListenerHandle tapListener_;
};

}  // namespace tavro

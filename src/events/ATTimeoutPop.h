#pragma once
// The banner of an interrogation run whose timed question ran out. Nobody touches it: once it has
// opened it asks the game scene to close it, and it is gone when that close has run.
#include "shell/PopUp.h"

namespace tavro {

class GameHost;
class Main;

class ATTimeoutPop : public PopUp {
public:
    ATTimeoutPop(ClipInit init, Main& main, GameHost& scene);

    void _open() override;
    void _close() override;

    GameHost& gameScene;

protected:
    void call_opened() override;
};

}  // namespace tavro

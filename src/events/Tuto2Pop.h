#pragma once
// The item tutorial, shown once in the whole game, after the first item gain.
#include "shell/PopUp.h"

namespace tavro {

class GameScene;
class Main;

class Tuto2Pop : public PopUp {
public:
    Tuto2Pop(ClipInit init, Main& main, GameScene& scene);

    void _init() override;
    void _remove() override;

    GameScene& gameScene;

private:
    void onClose();

    DisplayObject* close_btn_ = nullptr;
    ListenerId closeListener_ = 0;
};

}  // namespace tavro

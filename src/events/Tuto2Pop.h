#pragma once
// The item tutorial, shown once in the whole game, after the first item gain.
#include "shell/PopUp.h"

namespace tavro {

class GameHost;
class Main;

class Tuto2Pop : public PopUp {
public:
    Tuto2Pop(ClipInit init, Main& main, GameHost& scene);

    void _init() override;
    void _remove() override;

    GameHost& gameScene;

private:
    void onClose();

    DisplayObject* close_btn_ = nullptr;
    TouchListenerHandle closeListener_;
};

}  // namespace tavro

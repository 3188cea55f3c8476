#pragma once
// The gauge tutorial (after the first gauge result) and the gauge help (gauge tapped).
#include "shell/PopUp.h"

namespace tavro {

class GameHost;
class Main;

class Tuto1Pop : public PopUp {
public:
    Tuto1Pop(ClipInit init, Main& main, GameHost& scene);

    void _init() override;
    void _remove() override;
    void _set(int helpMode);

    GameHost& gameScene;
    int helpFlg = 0;  // 0 the first-time tutorial, 1 help from the info bar

private:
    void onClose();

    DisplayObject* close_btn_ = nullptr;
    TouchListenerHandle closeListener_;
};

}  // namespace tavro

#pragma once
// The item-gain popup: the item just gained, its icon and name. It takes a press once its short
// intro has run (clip frame 7); the game scene then closes it.
#include "shell/PopUp.h"

namespace tavro {

class GameHost;
class Main;

class ItemGetPop : public PopUp {
public:
    static constexpr int FRAME_SHOW = 2;
    static constexpr int FRAME_ARMED = 7;

    ItemGetPop(ClipInit init, Main& main, GameHost& scene);

    void _init() override;
    void _remove() override;
    void _set(int itemNo);
    void _open() override;
    void _tap();

    GameHost& gameScene;
    int itemNo = 0;
    int compFlg = 0;  // 1 once the intro has stopped on its last frame and a press counts

protected:
    void call_opened() override;

private:
    Clip* icon_ = nullptr;
    TouchListenerHandle tapListener_;
};

}  // namespace tavro

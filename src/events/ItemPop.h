#pragma once
// The item popup: the evidence items in a carousel, plain or as an item question's answers.
// In browse mode (itemQNo -1) the player looks through the items held; in answer mode the item
// in the middle is presented as the answer to item question itemQNo.
#include <vector>

#include "shell/PopUp.h"

namespace tavro {

class GameHost;
class Main;
class ItemManager;
class TextField;

class ItemPop : public PopUp {
public:
    static constexpr double OPEN_SEC = 0.54;
    static constexpr double CLOSE_SEC = 0.54;
    static constexpr int FRAME_OPEN = 15;
    static constexpr int FRAME_CLOSE = 15;
    static constexpr int FRAME_MOVE = 3;
    static constexpr int MOVE_RIGHT = 1;
    static constexpr int MOVE_LEFT = 2;

    ItemPop(ClipInit init, Main& main, GameHost& scene);

    void _init() override;
    void _set(ItemManager& itemManager, int itemQNo = -1);
    void _open() override;
    void _reload();
    void _close() override;
    void play_loop() override;

    // Input, each on a release that passes the tap test.
    void _prev();
    void _next();
    void _haikei();
    void _select();

    GameHost& gameScene;
    int selectNo = 0;
    int itemNumMax = 0;
    int moveCnt = 0;
    int rlMoveFlg = 0;
    ItemManager* itemManager = nullptr;
    std::vector<int>* itemArray = nullptr;  // the store's live slots
    int selectFlg = 0;
    int itemQNo = -1;

protected:
    void call_closed() override;

private:
    int itemAt(int index) const;
    void stepOpening();
    void stepClosing();
    void stepMove();
    void showIcon(Container* btn, int itemNo);
    void listen(DisplayObject* target, void (ItemPop::*handler)());

    Clip* haikei_mc_ = nullptr;
    Container* prev_btn_ = nullptr;
    Container* next_btn_ = nullptr;
    Clip* select_btn_ = nullptr;
    TextField* name_text_ = nullptr;
    TextField* setsumei_text_ = nullptr;
    Clip* setsumei_mc_ = nullptr;
    Clip* question_logo_ = nullptr;
    Clip* question_in_ = nullptr;
};

}  // namespace tavro

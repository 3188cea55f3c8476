#pragma once
// The turning-point popup: a question line and two choices, left and right, after a long
// opening with a warning. A tap on a side starts the close; the branch (0 left, 1 right) is set
// when the close starts, and the story advances through the scene when the close has ended.
//
// Clip: frame 1 rests; frames 2 to 105 the opening (105 stops); "FRAME_LEFT" runs to 199
// (SE_TP2 on 167); "FRAME_RIGHT" runs to 295 (SE_TP2 on 260). Children: qText_mc/_text,
// select_mc0/select_text, select_mc1/select_text, and the tap areas tap0 and tap1.
#include <memory>
#include <string>
#include <vector>

#include "shell/PopUp.h"

namespace tavro {

class ChoiceCalls;
class GameHost;
class Main;
class TextField;

class TPPop : public PopUp {
public:
    static constexpr double OPEN_SEC = 3.5;
    static constexpr double CLOSE_SEC = 3;
    static constexpr int FRAME_OPEN = 2;
    static constexpr int FRAME_OPEN_END = 105;
    static constexpr int FRAME_LEFT_END = 199;
    static constexpr int FRAME_LEFT_SE = 167;
    static constexpr int FRAME_RIGHT_END = 295;
    static constexpr int FRAME_RIGHT_SE = 260;

    TPPop(ClipInit init, Main& main, GameHost& scene);
    ~TPPop() override;

    void _init() override;
    void _remove() override;
    void _set(const std::string& selectTitle, const std::vector<std::string>& selectTextVector);
    void _open() override;
    void _close() override;
    void _btn0(const TouchEvent& e);
    void _btn1(const TouchEvent& e);

    // Puts another receiver of the scene calls in place of the scene (tests).
    void setChoiceCalls(std::unique_ptr<ChoiceCalls> calls);

    GameHost& gameScene;
    int selectNo = -1;

    TextField* titleText() const { return title_; }
    TextField* choiceText(int side) const { return side == 0 ? left_ : right_; }
    DisplayObject* tapArea(int side) const { return side == 0 ? tap0_ : tap1_; }

protected:
    void call_opened() override;
    void call_closed() override;

private:
    void choose(int side, const TouchEvent& e);
    void showTaps(bool shown);
    static TextField* textIn(Container* holder, const char* name);

    std::unique_ptr<ChoiceCalls> calls_;
    TextField* title_ = nullptr;
    TextField* left_ = nullptr;
    TextField* right_ = nullptr;
    DisplayObject* tap0_ = nullptr;
    DisplayObject* tap1_ = nullptr;
    TouchListenerHandle tap0Listener_, tap1Listener_;
};

}  // namespace tavro

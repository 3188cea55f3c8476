#pragma once
// The still view: one still full size with share buttons. A tap on the picture hides the
// buttons for a while, so the picture can be seen whole.
#include "title/TitlePopUp.h"

namespace tavro {

class StillPop : public TitlePopUp {
public:
    static constexpr double OPEN_SEC = 0.5;
    static constexpr double CLOSE_SEC = 0.5;
    static constexpr int HIDE_BTN_CNT_MAX = 42;

    StillPop(ClipInit init, Main& main, TitleScene& title);

    void _init() override;
    void _set(int stillNo);
    void _open() override;
    void _close() override;
    void play_loop() override;

    int stillNo = 0;
    int hideBtnCnt = 0;
    int hideBtnFlg = 0;
    DisplayObject* close_btn = nullptr;
    DisplayObject* tw_btn = nullptr;
    DisplayObject* line_btn = nullptr;

private:
    void showButtons(bool show);
    void share();
};

}  // namespace tavro

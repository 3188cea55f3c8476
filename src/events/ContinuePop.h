#pragma once
// The continue screen at a chapter end: one of two pictures, the animated logo and the 450 x 375
// ad; once the logo has played, its button rebuilds the game scene at the next chapter.
#include "display/TouchEvent.h"
#include "shell/PopUp.h"

namespace tavro {

class Ad;
class GameHost;
class Main;

class ContinuePop : public PopUp {
public:
    static constexpr double OPEN_SEC = 3;
    static constexpr double CLOSE_SEC = 1;
    static constexpr int LOGO_LAST_FRAME = 190;

    ContinuePop(ClipInit init, Main& main, GameHost& scene);

    void _init() override;
    void _remove() override;
    void _open() override;
    void _close() override;
    // The logo has finished: the button shows and is live.
    void call_disp_comp();

    GameHost& gameScene;
    DisplayObject* ad_dummy = nullptr;
    DisplayObject* close_btn = nullptr;
    Clip* continue_logo = nullptr;
    DisplayObject* waku3 = nullptr;
    int compFlg = 0;

protected:
    Ad* banner() const override;
    DisplayObject* bannerSpot() const override;
    void call_opened() override;

private:
    void _closeBtn(TouchEvent& e);
    TouchListenerHandle closeListener_;
};

}  // namespace tavro

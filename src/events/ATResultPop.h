#pragma once
// What the failure and the clear banners of an interrogation run share: a timeline that stops to
// wait for a tap (frame 20), plays on and starts the 450 x 375 ad, stops again to wait for the
// close button (frame 31), and plays its closing out to frame 44.
#include <string_view>

#include "shell/PopUp.h"

namespace tavro {

class Ad;
class GameHost;
class Main;

class ATResultPop : public PopUp {
public:
    static constexpr int FRAME_WAIT_TAP = 20;
    static constexpr int FRAME_WAIT_CLOSE = 31;
    static constexpr int FRAME_END = 44;

    void _init() override;
    void _remove() override;
    void _open() override;
    void _close() override;

    GameHost& gameScene;
    int dispStat = 0;  // 0 in, 1 waiting for a tap, 2 on, 3 waiting for the close button, 4 out

protected:
    Ad* banner() const override;
    DisplayObject* bannerSpot() const override;
    // seName plays on opening; the ad starts on adFrame.
    ATResultPop(ClipInit init, Main& main, GameHost& scene, std::string_view seName, int adFrame);
    // The game scene's close operation for this banner.
    virtual void closeByScene() = 0;

private:
    void onTap(TouchEvent& e);
    void onCloseBtn(TouchEvent& e);

    std::string_view seName_;
    DisplayObject* close_btn_ = nullptr;
    TouchListenerHandle tapListener_, closeListener_;
};

}  // namespace tavro

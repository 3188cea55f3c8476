#pragma once
// The fake-loading ad break: a bar fills by random steps beside the 450 x 375 ad, then a close
// button lets the story go on. Nothing real is loaded; only the player's tap ends it.
#include "display/TouchEvent.h"
#include "shell/PopUp.h"

namespace tavro {

class Ad;
class GameHost;
class Main;

class FakeLoadPop : public PopUp {
public:
    static constexpr double OPEN_SEC = 0.5;
    static constexpr double CLOSE_SEC = 0.5;
    static constexpr int GAUGE_STAT_IDLE = 0;
    static constexpr int GAUGE_STAT_FILLING = 1;
    static constexpr int GAUGE_STAT_FULL = 2;
    static constexpr int GAUGE_WIDHT_MAX = 490;
    static constexpr int GAUGE_POINT_MAX = 300;

    FakeLoadPop(ClipInit init, Main& main, GameHost& scene);

    void _init() override;
    void _remove() override;
    void _open() override;
    void _close() override;
    void play_loop() override;

    GameHost& gameScene;
    DisplayObject* ad_dummy = nullptr;
    DisplayObject* close_btn = nullptr;
    Clip* load_anime = nullptr;
    DisplayObject* gauge_bar = nullptr;  // _in of gauge_mc of load_anime
    int gaugeStat = GAUGE_STAT_IDLE;
    int gaugePoint = 0;

protected:
    Ad* banner() const override;
    DisplayObject* bannerSpot() const override;
    void call_opened() override;

private:
    void fillStep();
    void finishLoading();
    void _closeBtn(TouchEvent& e);
    TouchListenerHandle closeListener_;
};

}  // namespace tavro

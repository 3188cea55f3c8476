#pragma once
// The gauge result: the gauges before and after the pending forecast points are committed.
// It shows the girlfriend's change, then the gal's (gauge mode 2 only), holds the result for two
// seconds and offers its close button, whose tap makes the game scene commit both forecasts.
#include <array>

#include "shell/PopUp.h"

namespace tavro {

class Ad;
class CharaGauge;
class GameHost;
class Main;
class TextField;

class GaugePop : public PopUp {
public:
    static constexpr int FRAME_AD = 1;     // the layout with the 450 x 375 ad
    static constexpr int FRAME_NO_AD = 2;  // the layout when ads are not live
    static constexpr int NO_AD_BTN_SHIFT = 100;
    static constexpr int CONTENTS_AD_FRAME = 30;
    static constexpr int CONTENTS_REST_FRAME = 33;
    static constexpr int HOLD_FRAMES = 56;  // the hold counts to this and then one more frame

    GaugePop(ClipInit init, Main& main, GameHost& scene);

    void _init() override;
    void _remove() override;
    void _set(int gaugeMode, std::array<int, 2> pointArray, std::array<int, 2> addPointArray);
    void _open() override;
    void play_loop() override;
    void dispPointEff(int charaNo, int point);

    GameHost& gameScene;
    Clip* _in = nullptr;
    DisplayObject* close_btn = nullptr;
    int _mode = 1;
    int dispStat = 0;
    int dispCnt = 0;
    std::array<int, 2> gaugePoint = {0, 0};
    std::array<int, 2> gaugeAddPoint = {0, 0};

protected:
    Ad* banner() const override;
    DisplayObject* bannerSpot() const override;
    void call_opened() override;
    void call_closed() override;

private:
    void showLayout();
    void bindContents();
    void bindLabel(Clip* label);
    void dispStep();
    void writeBoard(const char* board, int value);
    void onClose(TouchEvent& e);
    CharaGauge* gauge() const;

    TouchListenerHandle closeListener_;
};

}  // namespace tavro

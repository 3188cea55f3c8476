#pragma once
// The info bar at the top: the day picture, the affection gauge, the menu button and the icon ad slot; it slides in from above and back out.
//
// The bar itself takes no touches; the scene listens on its menu_btn and gauge. Its rectangle
// placeholder ad_icon_w1 places the context's icon ad, in the bar's own coordinates (the bar
// stands at 0,0 of the scene), and waku1 is the ad's frame that the context shows and hides.
#include "display/Clip.h"
#include <array>

namespace tavro {

class GameScene;
class Main;
class CharaGauge;

class InfoBar : public Clip {
public:
    static constexpr int STAT_CLOSED = 0;
    static constexpr int STAT_OPENING = 1;
    static constexpr int STAT_OPENED = 2;
    static constexpr int STAT_CLOSING = 3;
    static constexpr int FRAME_OPENING = 10;
    static constexpr int FRAME_CLOSING = 10;
    static constexpr int DAY_MAX = 7;

    explicit InfoBar(ClipInit init);

    void _init(Main& main, GameScene& scene);
    void _remove();
    void _set(int dayNo, const std::array<int, 2>& gaugePointArray, int gaugeMode);
    void _open();
    void call_opened();
    void _close();
    void call_closed();
    void play_loop();
    void setGaugeYokoku();
    void delGaugeYokoku(int charaNo = 0);
    bool _isActive() const;
    void setAd();
    void startAd();
    void stopAd();

    Main* main = nullptr;
    GameScene* scene = nullptr;
    // Children found by name at _init.
    DisplayObject* menu_btn = nullptr;
    CharaGauge* gauge = nullptr;

    int stat = STAT_CLOSED;
    int stdY1 = 0;  // hidden: one bar height above the shown position
    int stdY2 = 0;  // shown
    int moveCnt = 0;
    double defY_open = 0;
    double defY_close = 0;
    // The gauge points last given to _set (a copy: nothing reads it back while the caller's list changes).
    std::array<int, 2> gaugePointArray = {0, 0};

private:
    Clip* day_mc_ = nullptr;
    DisplayObject* gal_name_ = nullptr;
    DisplayObject* ad_icon_w1_ = nullptr;
};

}  // namespace tavro

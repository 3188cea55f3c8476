#pragma once
// The interrogation gauge, shown instead of the info bar during an interrogation run: a bar cut into one part per question that loses a part at each hit.
//
// Children: _in (the bar, from x 0 of the gauge; its width is set here), light_mc (shown while a
// part is being lost), point_text ("left/all") and yokoku_mc (the marker over the part at stake).
#include "display/Clip.h"

namespace tavro {

class GameScene;
class Main;
class TextField;

class ATGauge : public Clip {
public:
    static constexpr int STAT_CLOSED = 0;
    static constexpr int STAT_OPENING = 1;
    static constexpr int STAT_OPENED = 2;
    static constexpr int STAT_CLOSING = 3;
    static constexpr int FRAME_CLOSING = 10;
    static constexpr double GAUGE_WIDTH = 550;
    static constexpr int FRAME_OPENING = 28;  // one second of frames
    static constexpr int FRAME_MOVE = 14;     // half a second
    static constexpr double YOKOKU_OUT_X = -1000;

    explicit ATGauge(ClipInit init);

    void _init(Main& main, GameScene& scene);
    void _remove();
    void _set(int pointMax);
    void _open();
    void call_opened();
    void _close();
    void call_closed();
    void play_loop();
    void setYokoku();
    void delYokoku();
    void damage(int damageFlg = 0);
    bool _isActive() const;

    // The bar's drawn width in points.
    double barWidth() const;

    Main* main = nullptr;
    GameScene* scene = nullptr;
    int stat = STAT_CLOSED;
    int moveCnt = 0;
    int point = 0;
    int pointMax = 0;
    double gaugePartWidth = 0;
    int damageFlg = 0;
    int moveFlg = 0;

private:
    void setBarWidth(double w);
    void writePoint();
    void stepOpening();
    void stepClosing();
    void stepMove();

    DisplayObject* bar_ = nullptr;
    DisplayObject* light_ = nullptr;
    TextField* point_text_ = nullptr;
    DisplayObject* yokoku_mc_ = nullptr;
};

}  // namespace tavro

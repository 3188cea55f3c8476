#pragma once
// The affection gauge: one bar (the girlfriend's) or two, 0 to 100 points, with an animated change and a preview of pending forecast points.
//
// Its two layouts gauge1 (one bar) and gauge2 (two bars) hold, for character n, the bar "_in" + n
// and the number label "text" + n + "_mc" with its field "per" + n + "_text". The clip's own
// timeline is the preview: frame 1 stops, "FRAME_START" runs it, frame 30 loops back, and
// "FRAME_STOP" is where it rests without it.
#include "display/Clip.h"
#include <array>

namespace tavro {

class GameHost;
class Main;
class TextField;

class CharaGauge : public Clip {
public:
    static constexpr int GAUGE_HEIGHT = 180;  // bar height for 100 points
    static constexpr int FRAME_LOOP = 30;     // the preview's last frame: back to FRAME_START

    explicit CharaGauge(ClipInit init);

    void _init(int mode, const std::array<int, 2>& pointArray, int delTextFlg = 0);
    void _remove();
    void changeMode(int mode);
    bool addPoint(int charaNo, int tsuika);
    void setPoint(const std::array<int, 2>& pointArray);
    void _disp();
    void setYokoku();
    void delYokoku();
    void play_loop();
    bool _isMoving() const;

    Main* main = nullptr;
    GameHost* scene = nullptr;
    int tsuikaPoint = 0;
    int resultPoint = 0;
    int moveCntMax = 0;
    int moveCnt = 0;
    int moveFlg = 0;
    int moveCharaNo = 1;
    int _mode = 1;
    int delTextFlg = 0;
    std::array<int, 2> pointArray = {50, 1};

private:
    // The parts of one character inside one layout; null where the layout has none.
    struct Parts {
        DisplayObject* bar = nullptr;
        DisplayObject* label = nullptr;
        TextField* text = nullptr;
    };
    static Parts partsOf(Container* layout, int charaNo);
    void showLabels(bool shown);

    Container* gauge1_ = nullptr;
    Container* gauge2_ = nullptr;
    // [layout][character]: gauge1 holds character 1 only.
    std::array<std::array<Parts, 2>, 2> parts_{};
};

}  // namespace tavro

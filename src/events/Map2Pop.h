#pragma once
// The animated route map that shows the route advancing after a choice: the marker fades out,
// the new parts light, the map pans to the new section, the marker fades in, then the close
// button (mode 0 with the feed ad, mode 1 with the tutorial text). Mode 2 carries the bad-end
// retry on to a fresh game scene instead of showing the button.
#include <vector>

#include "display/TouchEvent.h"
#include "shell/PopUp.h"

namespace tavro {

class Ad;
class GameHost;
class Main;

class Map2Pop : public PopUp {
public:
    static constexpr double OPEN_SEC = 0.5;
    static constexpr double CLOSE_SEC = 0.5;
    static constexpr int MAP_NUM = 8;
    static constexpr int MODE_NORMAL = 0;
    static constexpr int MODE_TUTORIAL = 1;
    static constexpr int MODE_BAD_END = 2;
    static constexpr int MOVE_IDLE = 0;
    static constexpr int MOVE_FADE_OUT = 1;
    static constexpr int MOVE_PAN = 2;
    static constexpr int MOVE_FADE_IN = 3;
    static constexpr int MOVE_FINISH = 4;
    static constexpr int FADE_OUT_FRAMES = 28;
    static constexpr int FADE_IN_FRAMES = FADE_OUT_FRAMES / 2;

    Map2Pop(ClipInit init, Main& main, GameHost& scene);

    void _init() override;
    void _remove() override;
    // Arms the popup with the chapter's map and the section the marker starts on.
    void _set1(int chapterNo, const std::vector<int>& secInFlgArray, int sectionNo);
    // The section the animation goes to, and the mode.
    void _set2(int secNo, int mode = 0);
    bool isOpenable() const { return openableFlg == 1; }
    // Does nothing unless armed; an opening disarms it, so one arming plays once.
    void _open() override;
    void _close() override;
    void play_loop() override;
    void _reload(int mapNo);
    void _reload2();
    void _reload3();

    GameHost& gameScene;
    DisplayObject* ad_dummy = nullptr;
    DisplayObject* close_btn = nullptr;
    DisplayObject* map_logo = nullptr;
    DisplayObject* mask_mc = nullptr;
    Clip* tuto_mc = nullptr;

    int openableFlg = 0;
    int prevSctNo = 0;
    int nextSctNo = 0;
    const std::vector<int>* secInFlgArray = nullptr;  // the context's, not a copy
    int mapNo = 0;
    Clip* _map = nullptr;
    DisplayObject* marker = nullptr;
    int moveStat = MOVE_IDLE;
    int moveCnt = 0;
    int targetX = 0, targetY = 0;
    int modeFlg = MODE_NORMAL;

protected:
    Ad* banner() const override;
    DisplayObject* bannerSpot() const override;
    void call_opened() override;

private:
    void stepFadeOut();
    void stepPan();
    void stepFadeIn();
    void stepFinish();
    void _closeBtn(TouchEvent& e);
    TouchListenerHandle closeListener_;
};

}  // namespace tavro

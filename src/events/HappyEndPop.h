#pragma once
// The bad-end screen: the bad end's number and title, the 450 x 375 ad, and the LINE, share,
// review, title, route-map and retry buttons revealed on fixed frames of its contents. The retry
// resumes at the section the bad end names, through the animated route map when it can play.
#include <string>
#include <vector>

#include "display/TouchEvent.h"
#include "shell/PopUp.h"

namespace tavro {

class Ad;
class GameHost;
class Main;
class TextField;

class HappyEndPop : public PopUp {
public:
    static constexpr double OPEN_SEC = 1.5;
    static constexpr double CLOSE_SEC = 0.5;
    // Frames of the contents with the ad; the contents without it run 12 frames earlier.
    static constexpr int FRAME_AD = 161;
    static constexpr int FRAME_LINE = 271;
    static constexpr int FRAME_TW = 280;
    static constexpr int FRAME_REVIEW = 289;
    static constexpr int FRAME_TITLE = 330;
    static constexpr int FRAME_MAP = 331;
    static constexpr int FRAME_LAST = 332;
    static constexpr int NO_AD_LEAD = 12;

    HappyEndPop(ClipInit init, Main& main, GameHost& scene);

    void _set(int endNo);
    void _init() override;
    void _remove() override;
    void _open() override;
    void _close() override;
    void play_loop() override;
    // The animated route map has reached the retry section: on to the fresh game scene.
    void compDispMap2();

    GameHost& gameScene;
    Clip* _in = nullptr;  // the contents of the layout shown
    int endNo = 0;
    int compFlg = 0;
    std::string subTitle;
    int adStopFlg = 0;
    int checkMap2PopFlg = 0;

    // The contents' children.
    DisplayObject* ad_dummy = nullptr;
    DisplayObject* line_btn = nullptr;
    DisplayObject* map_btn = nullptr;
    DisplayObject* retry_btn = nullptr;
    DisplayObject* review_btn = nullptr;
    TextField* sub_text = nullptr;
    DisplayObject* title_btn = nullptr;
    DisplayObject* tw_btn = nullptr;

protected:
    Ad* banner() const override;
    DisplayObject* bannerSpot() const override;
    void call_opened() override;

private:
    void bindContents(int lead);
    bool mapCovers() const;
    void listen(DisplayObject* btn, void (HappyEndPop::*handler)());
    void _map();
    void _retry();
    void _title();
    void _tw();
    void _line();
    void _review();
};

}  // namespace tavro

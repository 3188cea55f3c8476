#pragma once
// The ending screen: the ending's number and title, the route's logo and background, and the
// LINE, share, review and (in normal play) title buttons revealed on fixed timeline frames. The
// scene never closes it; it goes with its scene.
#include <string>
#include <vector>

#include "display/TouchEvent.h"
#include "shell/PopUp.h"

namespace tavro {

class GameHost;
class Main;
class TextField;

class EndingPop : public PopUp {
public:
    static constexpr double OPEN_SEC = 1.5;
    static constexpr double CLOSE_SEC = 0.5;
    static constexpr int FRAME_LINE = 257;
    static constexpr int FRAME_TW = 266;
    static constexpr int FRAME_REVIEW = 275;
    static constexpr int FRAME_LAST = 305;
    // The entry effect stops on its own frame 117; it is placed from this frame of the timeline.
    static constexpr int FRAME_EFFECT = 3;
    static constexpr int EFFECT_LAST_FRAME = 117;
    // Endings from this number on belong to the faithful route.
    static constexpr int FAITHFUL_FIRST_END = 4;

    EndingPop(ClipInit init, Main& main, GameHost& scene);

    void _set(int endNo);
    void _init() override;
    void _open() override;

    // "NN. title", the number being the ending number plus 1 on two digits.
    static std::string headline(int endNo, const std::string& title);

    GameHost& gameScene;
    Clip* haikei = nullptr;
    Clip* happyEnd_logo = nullptr;
    Clip* line_btn = nullptr;
    Clip* review_btn = nullptr;
    Clip* shitenai_logo = nullptr;
    Clip* sub_back = nullptr;
    TextField* sub_text = nullptr;
    Clip* title_btn = nullptr;
    Clip* tw_btn = nullptr;
    Clip* tavro_logo = nullptr;
    int endNo = 0;
    std::string subTitle;

protected:
    void call_opened() override;

private:
    void listen(DisplayObject* btn, void (EndingPop::*handler)());
    void _title();
    void _tw();
    void _line();
    void _review();
};

}  // namespace tavro

#pragma once
// The gauge change effect: the one-bar gauge turning into two. It plays once, to its frame 210,
// and then hands over to the game scene, which switches the gauge mode and shows the result.
#include <array>

#include "shell/PopUp.h"

namespace tavro {

class GameHost;
class Main;

class GaugeEffPop : public PopUp {
public:
    static constexpr int FRAME_END = 210;
    static constexpr double BAR_HEIGHT = 180;  // the bar's height at a full gauge

    GaugeEffPop(ClipInit init, Main& main, GameHost& scene);

    void _set(std::array<int, 2> pointArray);
    void call_disp_comp();

    GameHost& gameScene;
    std::array<int, 2> pointArray = {0, 0};

protected:
    void call_opened() override;

private:
    void playSe(std::string_view id);
    void setBar(Container* copy);
};

}  // namespace tavro

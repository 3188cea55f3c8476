#pragma once
// The day card: the picture of a day, shown for 3.6 s; once open it asks the scene to close it,
// and the scene starts the section.
#include "shell/PopUp.h"

namespace tavro {

class GameHost;
class Main;

class DayStartPop : public PopUp {
public:
    static constexpr double OPEN_SEC = 3.6;
    static constexpr double CLOSE_SEC = 0;
    // The picture of the card of section 1202 (the other cards show their day).
    static constexpr int DAY_NO_1202 = 7;

    DayStartPop(ClipInit init, Main& main, GameHost& scene);

    // Shows the picture of that day (1..6, or 7).
    void _set(int dayNo);
    void _open() override;

    GameHost& gameScene;
    Clip* _in = nullptr;  // one frame a day

protected:
    void call_opened() override;
};

}  // namespace tavro

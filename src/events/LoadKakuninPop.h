#pragma once
// The jump confirmation of the route map: yes, no, and a box that turns the confirmation off
// for later jumps (stored when the player says yes).
#include <vector>

#include "display/TouchEvent.h"
#include "shell/PopUp.h"

namespace tavro {

class Main;
class MapPop;
class PopUpHost;

class LoadKakuninPop : public PopUp {
public:
    static constexpr double OPEN_SEC = 0.5;
    static constexpr double CLOSE_SEC = 0.5;

    LoadKakuninPop(ClipInit init, Main& main, PopUpHost& host);

    void _init() override;
    void _set(MapPop* parentMC, int secNo);

    Clip* checkBox_mc = nullptr;
    DisplayObject* no_btn = nullptr;
    DisplayObject* yes_btn = nullptr;

    MapPop* parentMC = nullptr;
    int secNo = 0;
    int loadOptionNGFlg = 0;

private:
    void _checkBox(TouchEvent& e);
    void _yesBtn(TouchEvent& e);
    void _noBtn(TouchEvent& e);
};

}  // namespace tavro

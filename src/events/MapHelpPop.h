#pragma once
// The route map's help card: art and a close button.
#include "display/TouchEvent.h"
#include "shell/PopUp.h"

namespace tavro {

class PopUpHost;
class Main;

class MapHelpPop : public PopUp {
public:
    static constexpr double OPEN_SEC = 0.5;
    static constexpr double CLOSE_SEC = 0.5;

    MapHelpPop(ClipInit init, Main& main, PopUpHost& host);

    void _init() override;
    void _remove() override;

    PopUpHost& host;
    DisplayObject* close_btn = nullptr;

private:
    void _closeBtn(TouchEvent& e);
    TouchListenerHandle closeListener_;
};

}  // namespace tavro

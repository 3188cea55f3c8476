#pragma once
// The base of the popups that only the title builds (galleries, prompts, reset confirmations):
// a PopUp that knows its title and wires its buttons by instance name, so each subclass only
// says what a button does. Handlers come off again in _remove.
#include <functional>
#include <string_view>
#include <vector>

#include "display/TouchEvent.h"
#include "shell/PopUp.h"

namespace tavro {

class Main;
class TitleScene;

class TitlePopUp : public PopUp {
public:
    TitlePopUp(ClipInit init, Main& main, TitleScene& title, double openSec, double closeSec);

    Main& app;
    TitleScene& title;

protected:
    // When a button acts: on any press, only on a press while fully open, or on a release that
    // passes the context's tap test.
    enum class Act { Press, PressOpened, Tap };
    // Wires a child (looked up by name; a missing one is skipped) and gives it back.
    DisplayObject* button(std::string_view name, Act act, std::function<void()> fn);
    // Wires an object already in hand.
    void listen(DisplayObject* target, Act act, std::function<void()> fn);
    void click();
    void sound(std::string_view id);

private:
};

}  // namespace tavro

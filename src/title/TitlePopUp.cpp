/*
 * Turns a button and an Act into a touch listener whose conditions are tested when the touch
 * arrives, so popups can wire their buttons in _init, long before they open.
 */
#include "title/TitlePopUp.h"

#include "shell/Main.h"
#include "shell/SeMaster.h"
#include "shell/SeRegister.h"
#include "title/TitleScene.h"

namespace tavro {

TitlePopUp::TitlePopUp(ClipInit init, Main& m, TitleScene& t, double openSec, double closeSec)
    : PopUp(std::move(init), &m, &t, openSec, closeSec, FADE_TYPE_ALL), app(m), title(t) {}

DisplayObject* TitlePopUp::button(std::string_view name, Act act, std::function<void()> fn) {
    DisplayObject* target = child(name);
    listen(target, act, std::move(fn));
    return target;
}

void TitlePopUp::listen(DisplayObject* target, Act act, std::function<void()> fn) {
    // Tap waits for the release, because isTap judges that event; the other two act on the press.
    const TouchType type = act == Act::Tap ? TouchType::Release : TouchType::Press;
    listeners_.add(target, type, [this, act, fn = std::move(fn)](TouchEvent& e) {
        if (act == Act::PressOpened && stat != STAT_OPENED) return;
        if (act == Act::Tap && !app.isTap(e)) return;
        fn();
    });
}

void TitlePopUp::click() { sound(SeRegister::SE_CLICK); }

void TitlePopUp::sound(std::string_view id) { title.seMaster.playSound(id); }

}  // namespace tavro

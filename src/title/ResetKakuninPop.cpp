/*
 * Passes the reset on or drops it. Yes opens the next question before closing this one and erases
 * nothing itself; no adds the closing sound to the click and closes.
 */
#include "title/ResetKakuninPop.h"

#include "shell/Main.h"
#include "shell/SeRegister.h"
#include "title/TitleScene.h"

namespace tavro {

ResetKakuninPop::ResetKakuninPop(ClipInit init, Main& main, TitleScene& title)
    : TitlePopUp(std::move(init), main, title, OPEN_SEC, CLOSE_SEC) {}

void ResetKakuninPop::_init() {
    button("yes_btn", Act::PressOpened, [this] {
        click();
        title.openResetKakunin2Pop();
        title.closeResetKakuninPop();
    });
    button("no_btn", Act::Press, [this] {
        click();
        sound(SeRegister::SE_POP_CLOSE);
        title.closeResetKakuninPop();
    });
}

}  // namespace tavro

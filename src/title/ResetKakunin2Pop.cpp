/*
 * Carries out the reset on yes: it closes the question, clears the game data and then restarts, in
 * that order, so that the title starts over after the data is gone. No just closes.
 */
#include "title/ResetKakunin2Pop.h"

#include "shell/Main.h"
#include "shell/SeRegister.h"
#include "title/TitleScene.h"

namespace tavro {

ResetKakunin2Pop::ResetKakunin2Pop(ClipInit init, Main& main, TitleScene& title)
    : TitlePopUp(std::move(init), main, title, OPEN_SEC, CLOSE_SEC) {}

void ResetKakunin2Pop::_init() {
    button("yes_btn", Act::PressOpened, [this] {
        sound(SeRegister::SE_SELECT);
        title.closeResetKakunin2Pop();
        title.resetGameData();
        title._restart();
    });
    button("no_btn", Act::Press, [this] {
        click();
        sound(SeRegister::SE_POP_CLOSE);
        title.closeResetKakunin2Pop();
    });
}

}  // namespace tavro

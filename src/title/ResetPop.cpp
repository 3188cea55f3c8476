/*
 * Starts the chain of reset questions or leaves it. Yes opens the second question and then closes
 * this one, while no closes without opening another, so the data stays.
 */
#include "title/ResetPop.h"

#include "shell/Main.h"
#include "shell/SeRegister.h"
#include "title/TitleScene.h"

namespace tavro {

ResetPop::ResetPop(ClipInit init, Main& main, TitleScene& title)
    : TitlePopUp(std::move(init), main, title, OPEN_SEC, CLOSE_SEC) {}

void ResetPop::_init() {
    button("yes_btn", Act::PressOpened, [this] {
        click();
        title.openResetKakuninPop();
        title.closeResetPop();
    });
    button("no_btn", Act::Press, [this] {
        click();
        sound(SeRegister::SE_POP_CLOSE);
        title.closeResetPop();
    });
}

}  // namespace tavro

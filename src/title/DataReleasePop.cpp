/*
 * Closes through the title scene on a press of its button, and plays the item sound from
 * call_opened, after the base popup has done its own part there.
 */
#include "title/DataReleasePop.h"

#include "shell/Main.h"
#include "shell/SeRegister.h"
#include "title/TitleScene.h"

namespace tavro {

DataReleasePop::DataReleasePop(ClipInit init, Main& main, TitleScene& title)
    : TitlePopUp(std::move(init), main, title, OPEN_SEC, CLOSE_SEC) {}

void DataReleasePop::_init() {
    button("close_btn", Act::Press, [this] {
        click();
        title.closeDataReleasePop();
    });
}

}  // namespace tavro

namespace tavro {

void DataReleasePop::call_opened() {
    PopUp::call_opened();
    sound(SeRegister::SE_ITEM_GET);
}

}  // namespace tavro

/*
 * Wires the popup's close button, which hands the closing to the title scene and then calls
 * click().
 */
#include "title/Tuto3Pop.h"

#include "shell/Main.h"
#include "shell/SeRegister.h"
#include "title/TitleScene.h"

namespace tavro {

Tuto3Pop::Tuto3Pop(ClipInit init, Main& main, TitleScene& title)
    : TitlePopUp(std::move(init), main, title, OPEN_SEC, CLOSE_SEC) {}

void Tuto3Pop::_init() {
    button("close_btn", Act::PressOpened, [this] {
        title.closeTuto3Pop();
        click();
    });
}

}  // namespace tavro

/*
 * Wires the popup's one button: a press plays the click and has the title scene close the popup.
 */
#include "title/EndReview2Pop.h"

#include "shell/Main.h"
#include "shell/SeRegister.h"
#include "title/TitleScene.h"

namespace tavro {

EndReview2Pop::EndReview2Pop(ClipInit init, Main& main, TitleScene& title)
    : TitlePopUp(std::move(init), main, title, OPEN_SEC, CLOSE_SEC) {}

void EndReview2Pop::_init() {
    button("close_btn", Act::Press, [this] {
        click();
        title.closeEndReview2Pop();
    });
}

}  // namespace tavro

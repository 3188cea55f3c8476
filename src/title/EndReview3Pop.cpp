/*
 * Wires two buttons that both click and close the popup through the title scene; the review button
 * then goes on to call _review on the app.
 */
#include "title/EndReview3Pop.h"

#include "shell/Main.h"
#include "shell/SeRegister.h"
#include "title/TitleScene.h"

namespace tavro {

EndReview3Pop::EndReview3Pop(ClipInit init, Main& main, TitleScene& title)
    : TitlePopUp(std::move(init), main, title, OPEN_SEC, CLOSE_SEC) {}

void EndReview3Pop::_init() {
    button("close_btn", Act::Press, [this] {
        click();
        title.closeEndReview3Pop();
    });
    button("review_btn", Act::Press, [this] {
        click();
        title.closeEndReview3Pop();
        app._review();
    });
}

}  // namespace tavro

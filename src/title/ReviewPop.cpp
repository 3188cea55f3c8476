/*
 * Offers a review: both buttons click and close the popup through the title scene, and the review
 * button calls _review after the close has been requested.
 */
#include "title/ReviewPop.h"

#include "shell/Main.h"
#include "shell/SeRegister.h"
#include "title/TitleScene.h"

namespace tavro {

ReviewPop::ReviewPop(ClipInit init, Main& main, TitleScene& title)
    : TitlePopUp(std::move(init), main, title, OPEN_SEC, CLOSE_SEC) {}

void ReviewPop::_init() {
    button("close_btn", Act::Press, [this] {
        click();
        title.closeReviewPop();
    });
    button("review_btn", Act::Press, [this] {
        click();
        title.closeReviewPop();
        app._review();
    });
}

}  // namespace tavro

#include "title/EndReviewPop.h"

#include "shell/Main.h"
#include "shell/SeRegister.h"
#include "title/TitleScene.h"

namespace tavro {

EndReviewPop::EndReviewPop(ClipInit init, Main& main, TitleScene& title)
    : TitlePopUp(std::move(init), main, title, OPEN_SEC, CLOSE_SEC) {}

void EndReviewPop::_init() {
    answer("btn0", 1);
    answer("btn1", 2);
    answer("btn2", 3);
}

}  // namespace tavro

namespace tavro {

// Answers 1 and 2 lead to the thanks screen, answer 3 to the one that offers the review page.
// A press while the popup closes (a second answer) is ignored.
void EndReviewPop::answer(const char* btn, int anke) {
    button(btn, Act::Press, [this, anke] {
        if (stat == STAT_CLOSING || stat == STAT_CLOSED) return;
        click();
        title.closeEndReviewPop();
        if (anke == 3) title.openEndReview3Pop();
        else title.openEndReview2Pop();
        app.saveReviewAnke(anke);
    });
}

}  // namespace tavro

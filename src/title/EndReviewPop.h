#pragma once
// The end questionnaire: three answers, stored at once. It takes one answer per opening.
#include "title/TitlePopUp.h"

namespace tavro {

class EndReviewPop : public TitlePopUp {
public:
    static constexpr double OPEN_SEC = 0.3;
    static constexpr double CLOSE_SEC = 0.3;

    EndReviewPop(ClipInit init, Main& main, TitleScene& title);

    void _init() override;

private:
    void answer(const char* btn, int anke);
};

}  // namespace tavro

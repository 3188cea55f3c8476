#pragma once
// The questionnaire's thanks screen after answer 3: it offers the review page.
#include "title/TitlePopUp.h"

namespace tavro {

class EndReview3Pop : public TitlePopUp {
public:
    static constexpr double OPEN_SEC = 0.3;
    static constexpr double CLOSE_SEC = 0.3;

    EndReview3Pop(ClipInit init, Main& main, TitleScene& title);

    void _init() override;

};

}  // namespace tavro

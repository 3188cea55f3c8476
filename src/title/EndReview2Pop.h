#pragma once
// The questionnaire's thanks screen after answer 1 or 2.
#include "title/TitlePopUp.h"

namespace tavro {

class EndReview2Pop : public TitlePopUp {
public:
    static constexpr double OPEN_SEC = 0.3;
    static constexpr double CLOSE_SEC = 0.3;

    EndReview2Pop(ClipInit init, Main& main, TitleScene& title);

    void _init() override;

};

}  // namespace tavro

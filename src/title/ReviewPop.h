#pragma once
// The review request after a newly cleared ending.
#include "title/TitlePopUp.h"

namespace tavro {

class ReviewPop : public TitlePopUp {
public:
    static constexpr double OPEN_SEC = 0.3;
    static constexpr double CLOSE_SEC = 0.3;

    ReviewPop(ClipInit init, Main& main, TitleScene& title);

    void _init() override;

};

}  // namespace tavro

#pragma once
// The first of the three data-reset questions. Yes acts only once the question is fully shown, so quick taps cannot run through all three.
#include "title/TitlePopUp.h"

namespace tavro {

class ResetPop : public TitlePopUp {
public:
    static constexpr double OPEN_SEC = 0.3;
    static constexpr double CLOSE_SEC = 0.3;

    ResetPop(ClipInit init, Main& main, TitleScene& title);

    void _init() override;

};

}  // namespace tavro

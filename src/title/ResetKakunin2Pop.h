#pragma once
// The last data-reset question. Its yes erases every record and returns to a fresh title; it acts only once the question is fully shown, and only once.
#include "title/TitlePopUp.h"

namespace tavro {

class ResetKakunin2Pop : public TitlePopUp {
public:
    static constexpr double OPEN_SEC = 0.3;
    static constexpr double CLOSE_SEC = 0.3;

    ResetKakunin2Pop(ClipInit init, Main& main, TitleScene& title);

    void _init() override;

};

}  // namespace tavro

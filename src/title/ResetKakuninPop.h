#pragma once
// The second data-reset question; yes acts only once it is fully shown.
#include "title/TitlePopUp.h"

namespace tavro {

class ResetKakuninPop : public TitlePopUp {
public:
    static constexpr double OPEN_SEC = 0.3;
    static constexpr double CLOSE_SEC = 0.3;

    ResetKakuninPop(ClipInit init, Main& main, TitleScene& title);

    void _init() override;

};

}  // namespace tavro

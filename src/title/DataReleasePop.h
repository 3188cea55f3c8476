#pragma once
// The one-time notice that the galleries are open; it chimes once fully shown.
#include "title/TitlePopUp.h"

namespace tavro {

class DataReleasePop : public TitlePopUp {
public:
    static constexpr double OPEN_SEC = 0.3;
    static constexpr double CLOSE_SEC = 0.3;

    DataReleasePop(ClipInit init, Main& main, TitleScene& title);

    void _init() override;

protected:
    void call_opened() override;
};

}  // namespace tavro

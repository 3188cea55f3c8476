#pragma once
// The first-ending tutorial; its button acts only once the popup is fully open.
#include "title/TitlePopUp.h"

namespace tavro {

class Tuto3Pop : public TitlePopUp {
public:
    static constexpr double OPEN_SEC = 0.5;
    static constexpr double CLOSE_SEC = 0.5;

    Tuto3Pop(ClipInit init, Main& main, TitleScene& title);

    void _init() override;

};

}  // namespace tavro

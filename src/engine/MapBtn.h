#pragma once
// The route-map button beside the info bar, carrying the branch lamp that lights when a branching choice is near.
//
// It opens and closes as the item button does; its child _in is the lamp (frame 1 dark, frame 2
// lit), set again after every run so the lamp outlives the button's animations.
#include "engine/ItemBtn.h"

namespace tavro {

class MapBtn : public ItemBtn {
public:
    explicit MapBtn(ClipInit init);

    void onBunkiLamp();
    void offBunkiLamp();

    int bunkiLampStat = 0;

protected:
    void runStarted() override { showLamp(); }

private:
    void showLamp();
};

}  // namespace tavro

#include "engine/MapBtn.h"

namespace tavro {

MapBtn::MapBtn(ClipInit init) : ItemBtn(std::move(init)) { showLamp(); }

void MapBtn::onBunkiLamp() {
    bunkiLampStat = 1;
    showLamp();
}

void MapBtn::offBunkiLamp() {
    bunkiLampStat = 0;
    showLamp();
}

// Looked up each time: the timeline may have built the lamp anew on the frame just entered.
void MapBtn::showLamp() {
    if (Clip* lamp = child<Clip>("_in")) lamp->gotoAndStop(bunkiLampStat == 1 ? 2 : 1);
}

}  // namespace tavro

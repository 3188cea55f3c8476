/*
 * Costs him their trail while he calms himself, and sends him back to the cafe on a fade.
 */
#include "story/day2/Section113.h"

namespace tavro {

Section113::Section113(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 113) {
    page().frame(1).sleep(0.5).setBGM(7);
    page().frame(2).serif("我在原地深呼吸了几次。");
    page().frame(3).serif("再抬起头时，两人已经消失在人群里。我只好回到那家咖啡店。");
    page().frame(4).fade().setBGM(0, 1);
}

}  // namespace tavro

/*
 * Scripts her startled greeting, then hands over to setLimitQ(0) as the closing step.
 */
#include "story/day4/Section338.h"

namespace tavro {

Section338::Section338(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 338) {
    page().frame(1).sleep(0.5).setBGM(10);
    page().frame(2).serif(KANO, "……你怎么在这里？脸色好可怕。");
    page().frame(3).setLimitQ(0);
}

}  // namespace tavro

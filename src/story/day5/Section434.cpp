/*
 * The shortest round: one refusal, then straight to setLimitQ on a frame of its own.
 */
#include "story/day5/Section434.h"

namespace tavro {

Section434::Section434(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 434) {
    page().frame(1).sleep(0.5).setBGM(13);
    page().frame(2).serif(KANO, "……不行！只有这个，绝对不能给你看！");
    page().frame(3).setLimitQ(3);
}

}  // namespace tavro

/*
 * Opens the questioning by setting her claim of being with family against finding her alone.
 */
#include "story/day3/Section231.h"

namespace tavro {

Section231::Section231(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 231) {
    page().frame(1).sleep(0.5).setBGM(10);
    page().frame(2);
    page().frame(2).serif(KANO, "你、你怎么来了？不是在喝酒吗？");
    page().frame(3).serif(P, "你说你和家人在一起。可你现在一个人在家。");
    // First of the three, numbered 0.
    page().frame(4).setLimitQ(0);
}

}  // namespace tavro

/*
 * Three textless pages on frame 1: a brief sleep, a bare frame, then setClearCharaPoint.
 */
#include "story/day1/Section38.h"

namespace tavro {

Section38::Section38(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 38) {
    page().frame(1).sleep(0.1);
    page().frame(1);
    page().frame(1).setClearCharaPoint(1);
}

}  // namespace tavro

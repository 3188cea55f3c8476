/*
 * Covers the nap in one line. Here setClearCharaPoint(1) follows the fade, while sections 202 and
 * 203 put it before.
 */
#include "story/day3/Section201.h"

namespace tavro {

Section201::Section201(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 201) {
    page().frame(1).sleep(0.5).setBGM(1);
    page().frame(3).serif("我倒在床上，什么都不想再去想了。");
    page().frame(4).fade();
    page().frame(5).setClearCharaPoint(1);
}

}  // namespace tavro

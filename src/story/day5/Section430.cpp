/*
 * The second round of the confrontation, on the same BGM 13 as Section428; each of his questions
 * narrows in on the box.
 */
#include "story/day5/Section430.h"

namespace tavro {

Section430::Section430(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 430) {
    page().frame(1).sleep(0.5).setBGM(13);
    page().frame(2).serif(KANO, "……我、我是要早起啊。");
    page().frame(3).serif(KANO, "只是有点事，临时出来一下。");
    page().frame(4).serif(P, "和刚才那个男人？");
    page().frame(5).serif(KANO, "他只是……帮我一个忙而已。");
    page().frame(6).serif(P, "帮什么忙？");
    page().frame(7).serif(KANO, "……你不用知道。");
    page().frame(8).serif(P, "那你手里的盒子呢？");
    // It shares frame 8 with his line about the box, so the question follows directly from what he
    // has just said.
    page().frame(8).setLimitQ(1);
}

}  // namespace tavro

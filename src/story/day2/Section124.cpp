/*
 * Leads into setLimitQ(2): she wavers over next Saturday, and he asks what she does at the lane's
 * end.
 */
#include "story/day2/Section124.h"

namespace tavro {

Section124::Section124(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 124) {
    page().frame(1).sleep(0.5).setBGM(10);
    page().frame(2).serif(KANO, "下周六……下周六是……");
    page().frame(3).serif(KANO, "……你真的想知道吗？");
    page().frame(4).serif(P, "我想知道，你每次去那条小路的尽头，到底在做什么。");
    page().frame(5).setLimitQ(2);
}

}  // namespace tavro

/*
 * Starts the questioning about her Saturdays and ends on setLimitQ(0); sections 122 and 124 end
 * the same way with 1 and 2.
 */
#include "story/day2/Section120.h"

namespace tavro {

Section120::Section120(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 120) {
    page().frame(1).sleep(0.5).setBGM(10);
    page().frame(2).serif(P, "今天必须说清楚。");
    page().frame(3).serif(KANO, "……你想知道什么？");
    page().frame(4).serif(P, "你每个周六，到底都去了哪里？");
    page().frame(5).serif(KANO, "我说过了，是去打工……");
    page().frame(6).setLimitQ(0);
}

}  // namespace tavro

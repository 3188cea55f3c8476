/*
 * The third round, again on BGM 13: her refusal grows from evasion to pleading, and setLimitQ
 * comes on the same frame as the plea.
 */
#include "story/day5/Section432.h"

namespace tavro {

Section432::Section432(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 432) {
    page().frame(1).sleep(0.5).setBGM(13);
    page().frame(2).serif(KANO, "……你连收据都看到了？");
    page().frame(3).serif("她把小盒子紧紧抱在胸前。");
    page().frame(4).serif(KANO, "这个……跟你没关系。");
    page().frame(5).serif(P, "跟我没关系？");
    page().frame(6).serif(KANO, "对！跟你没有关系！");
    page().frame(7).serif("她的声音在发抖。");
    page().frame(8).serif(KANO, "求你了，别再问了……");
    // Argument 2 continues the count from Section430 and must stay distinct from its neighbours'
    // values.
    page().frame(8).setLimitQ(2);
}

}  // namespace tavro

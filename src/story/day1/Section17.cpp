/*
 * Sets her account against the clock and ends on limit question 2.
 */
#include "story/day1/Section17.h"

namespace tavro {

Section17::Section17(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 17) {
    page().frame(1).sleep(0.5).setBGM(10);
    page().frame(1);
    // Twelve and past two repeat the prologue's times, so change them together.
    page().frame(2).serif(P, "昨天聚餐十二点就散了。你两点多才发消息说到家。");
    page().frame(3).serif(KANO, "那是因为……大家又去了便利店……");
    page().frame(4).serif(KANO, "然后学长说顺路，就送我回去了……");
    page().frame(5).serif(KANO, "他只是送我到楼下而已！真的！");
    page().frame(6).serif(KANO, "你为什么就是不肯相信我……");
    page().frame(7).setLimitQ(2);
}

}  // namespace tavro

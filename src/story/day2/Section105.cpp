/*
 * Sends her off with small talk, then has him decide to follow, while her closing thought shows
 * she believes herself unnoticed.
 */
#include "story/day2/Section105.h"

namespace tavro {

Section105::Section105(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 105) {
    page().frame(1).sleep(0.5).setBGM(5);
    page().frame(1).serif(P, "路上小心。");
    page().frame(2).serif(KANO, "嗯！晚上给你发消息～");
    page().frame(3).serif(P, "打工结束了就早点回来。");
    page().frame(4).serif(KANO, "知道啦，管家婆。");
    // Parentheses in the text mark a thought, here his and later hers; serif receives it like a
    // spoken line.
    page().frame(7).serif(P, "（……还是跟过去看看吧。）");
    page().frame(8).fade().setPlaySE("SE_DOOR_OPEN");
    page().frame(9).setPlaySE("SE_DOOR_CLOSE");
    page().frame(10).fade().setPlaySE("SE_DASH0").setBGM(0, 1);
    page().frame(11);
    page().frame(12).serif(KANO, "（嗯……应该没有被发现吧。）");
    page().frame(12).fade();
    page().frame(13).setClearCharaPoint(1);
    page().frame(13).fade();
}

}  // namespace tavro

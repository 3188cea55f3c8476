/*
 * Lets her doze on his shoulder while they wait, then calls setClearCharaPoint(1) and fades.
 */
#include "story/day1/Section29.h"

namespace tavro {

Section29::Section29(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 29) {
    page().frame(1).sleep(0.5).setBGM(9, 1);
    page().frame(1).serif(P, "靠着我吧，别说话了。");
    page().frame(2).serif(KANO, "……嗯。");
    page().frame(3).serif(P, "车来了我叫你。");
    page().frame(4).serif(KANO, "你的肩膀……好暖和。");
    page().frame(5).serif("她的呼吸慢慢平稳了下来。");
    // Her apology names nobody, and the next page depends on that to leave him wondering.
    page().frame(6).serif(KANO, "……对不起。");
    page().frame(7).serif("她小声说了一句。不知道是在向谁道歉。");
    page().frame(7).setClearCharaPoint(1);
    page().frame(8).fade().setBGM(0, 1);
}

}  // namespace tavro

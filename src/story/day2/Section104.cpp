/*
 * Has her talk him out of taking her to work, after which a quick kiss and a hurried exit leave
 * him almost sure she is hiding something.
 */
#include "story/day2/Section104.h"

namespace tavro {

Section104::Section104(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 104) {
    page().frame(1).sleep(0.5).setBGM(5);
    page().frame(1).serif(P, "我送你过去吧。反正我今天也没事。");
    page().frame(2).serif(KANO, "诶？不、不用啦！");
    page().frame(3).serif(P, "为什么？");
    // The newline splits the text inside one serif call, keeping her hesitation and her excuse on
    // the same page.
    page().frame(4).serif(KANO, "因为……\n店长说不能带男朋友去嘛。");
    page().frame(5).serif(KANO, "会被大家笑话的。");
    page().frame(6).serif(KANO, "你就在家好好休息吧，好不好？");
    page().frame(7).serif(P, "……知道了。");
    page().frame(8).serif(KANO, "嘿嘿，最喜欢你了！");
    page().frame(9).serif("她在我脸上飞快地亲了一下，就匆匆出了门。").setPlaySE("SE_CATCH");
    page().frame(10).serif("……她在瞒着我什么。我几乎可以确定。");
    page().frame(11).fade().setBGM(0, 1);
    page().frame(13).setClearCharaPoint(1);
    page().frame(13).fade();
}

}  // namespace tavro

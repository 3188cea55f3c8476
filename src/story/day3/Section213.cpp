/*
 * Plays the outcome where he backs down and apologises, hears laughter behind the closed door and
 * returns to the party without ringing again.
 */
#include "story/day3/Section213.h"

namespace tavro {

Section213::Section213(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 213) {
    page().frame(1).sleep(0.5).setBGM(11, 1);
    page().frame(2).serif(KANO, "……你今天好奇怪。");
    page().frame(3).serif(P, "……对不起，是我多心了。");
    // Door sound and fade share one page, so the laugh is heard just before he speaks of it on the
    // next.
    page().frame(4).fade().setPlaySE("SE_DOOR_CLOSE_LAUGH").setBGM(0);
    page().frame(5).serif(P, "……刚才门后面，是不是有笑声？");
    page().frame(6).serif("我站在紧闭的门前，一动不动。").setBGM(17);
    page().frame(7).serif("门后传来的笑声，是电视的声音吗？");
    page().frame(8).serif("我不敢再按一次门铃。");
    page().frame(9).fade().setBGM(3, 1);
    page().frame(10);
    page().frame(11).serif(P, "……我回来了。");
    page().frame(12).serif("[社员阿杰]", "哟，你跑哪去了？大家都在等你呢！");
    page().frame(13).serif(P, "抱歉，有点事。");
    page().frame(14).serif("我勉强挤出一个笑容，回到了座位上。\n");
    page().frame(15).fade();
}

}  // namespace tavro

/*
 * Plays his retreat from the quarrel: the phone cuts her reproach short, she runs out, and he
 * stays behind in the empty room.
 */
#include "story/day4/Section326.h"

namespace tavro {

Section326::Section326(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 326) {
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(2).serif(P, "……算了。");
    page().frame(3).serif(KANO, "算了？什么叫算了？");
    page().frame(4).serif(KANO, "你话说到一半，又不说了。");
    page().frame(5).setPlaySE("SE_PHONE_CALL_KANO");
    page().frame(6).serif(KANO, "……是学长。");
    page().frame(7).serif(KANO, "我得走了。");
    page().frame(8).serif(P, "……又是学长。");
    page().frame(9).serif(KANO, "你今天，真的很奇怪。");
    page().frame(10).fade().setPlaySE("SE_DASH0");
    page().frame(11).serif(P, "……奇怪的，到底是谁啊。").setBGM(17);
    page().frame(12).serif("空荡荡的活动室里，只剩下我一个人。");
    // The line takes for granted that he carries the memo book he picked up in Section322.
    page().frame(12).serif("包里的备忘本，沉甸甸的。");
    page().frame(13).fade().setBGM(0, 1);
}

}  // namespace tavro

/*
 * Plays the confession: he asks about the man, and she again puts the answer off to next Saturday.
 * As in sections 130 and 131, setClearCharaPoint(1) comes before the closing fade.
 */
#include "story/day2/Section132.h"

namespace tavro {

Section132::Section132(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 132) {
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(2).serif(P, "……我跟踪了你。");
    page().frame(3).serif(KANO, "诶？！").setBGM(12);
    page().frame(4).serif(P, "对不起。我实在是太不安了。");
    page().frame(5).serif(KANO, "……笨蛋。");
    page().frame(6).serif(P, "那个男人，是谁？");
    page().frame(7).serif(P, "你可以不说。但我想知道。");
    page().frame(8).serif(KANO, "下周六，我一定告诉你。所以，再相信我一次好吗？");
    page().frame(9).serif("她的眼圈红红的。");
    page().frame(9).setClearCharaPoint(1);
    page().frame(11).serif("我点了点头。");
    page().frame(12).fade().setBGM(0, 1);
}

}  // namespace tavro

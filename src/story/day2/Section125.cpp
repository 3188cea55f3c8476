/*
 * Ends the third question without a quarrel: she thanks him for not pressing, repeats her promise
 * and enters the lane, whose lamp lights up before the closing fade.
 */
#include "story/day2/Section125.h"

namespace tavro {

Section125::Section125(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 125) {
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(2).serif(KANO, "……谢谢你，不再逼我。").setBGM(17, 1);
    page().frame(3).serif(P, "我只是不想再吵下去了。");
    page().frame(4).serif(KANO, "下周六，我一定会告诉你的。");
    page().frame(5).serif("她转身走进了小路。");
    page().frame(6).setPlaySE("SE_WALK_W");
    page().frame(7).serif("小路尽头的那盏灯，亮了。");
    page().frame(8).serif("……我还是不知道，那里到底有什么。");
    page().frame(9).fade().setBGM(0, 1);
}

}  // namespace tavro

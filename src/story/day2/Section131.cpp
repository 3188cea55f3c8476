/*
 * Plays the excuse that he was passing by, which even he does not believe. setClearCharaPoint(1)
 * is a second chain on frame 7, after the text and before the fade.
 */
#include "story/day2/Section131.h"

namespace tavro {

Section131::Section131(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 131) {
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(2).serif(P, "只是碰巧路过而已。");
    page().frame(3).serif("这种谎话，连我自己都不信。");
    page().frame(4).serif(KANO, "……碰巧啊。").setPlaySE("SE_GIWAKU2");
    page().frame(5).serif("她看着我，笑得有点寂寞。");
    page().frame(6).serif("我们一起走出了咖啡店。").setBGM(6, 1);
    page().frame(7).serif("一路上，她一次也没有提起今天的事。");
    page().frame(7).setClearCharaPoint(1);
    page().frame(8).fade().setBGM(0, 1);
}

}  // namespace tavro

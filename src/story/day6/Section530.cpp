/*
 * Builds the walk to the cafe, in which his mood and the music turn after a light start.
 */
#include "story/day6/Section530.h"

namespace tavro {

Section530::Section530(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 530) {
    page().frame(1).sleep(0.5).setBGM(20);
    page().frame(2).serif(GAL, "好！心情不好的时候，就要喝点甜的！");
    page().frame(3).serif(P, "刚吃完可丽饼……");
    page().frame(6).serif("她不由分说地拉起了我的手。").setBGM(0, 1);
    page().frame(7).serif(GAL, "这附近有家咖啡店，超好喝的哦。");
    page().frame(8);
    page().frame(9).serif(GAL, "就在那条小路里面！");
    page().frame(10).serif(P, "……好好，我跟着你就是了。");
    page().frame(11).serif(P, "……说起来，她刚才走的也是这个方向。").setBGM(15);
    page().frame(12).serif("心里莫名有些不安。");
    // Two pages share frame 13 so that each walking sound gets its own page; the fade waits for
    // the second.
    page().frame(13).sleep(0.2).setPlaySE("SE_WALK_W");
    page().frame(13).setPlaySE("SE_WALK_M").fade();
}

}  // namespace tavro

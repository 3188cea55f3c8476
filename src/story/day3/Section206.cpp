/*
 * Plays the declined call. Frame 1 sets up the incoming call and opens the phone again, as section
 * 205 did, then frame 2 closes it and ends the call. He passes it off as a sales call.
 */
#include "story/day3/Section206.h"

namespace tavro {

Section206::Section206(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 206) {
    page().frame(1).sleep(0.5).setBGM(3).lime_phoneCallFrom(K).lime_open();
    page().frame(1).serif("我盯着屏幕上她的名字。");
    page().frame(2).lime_close().lime_phoneEnd(K, 1);
    page().frame(3).serif("我把手机扣在桌上，回到了热闹的酒桌。");
    page().frame(4).serif("[女生小惠]", "谁打来的呀？女朋友？");
    page().frame(5).serif(P, "……不是，推销电话。");
    page().frame(6).serif("[女生阿雅]", "那就好～来，干杯！");
    page().frame(7).serif(P, "……干杯。");
    page().frame(8).serif("啤酒有点苦。");
    page().frame(9).serif("我在喧闹声里，一口一口地喝着。");
}

}  // namespace tavro

/*
 * Shows the questioning failing because he cannot get a word out: she says he merely suspects her
 * and walks off. The footsteps and the bare frames 7 and 8 separate her last line from his late
 * attempt to stop her.
 */
#include "story/day2/Section134.h"

namespace tavro {

Section134::Section134(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 134) {
    page().frame(1).sleep(0.5).setBGM(17, 1);
    page().frame(2).serif(KANO, "……你看，你也说不出来。");
    page().frame(3).serif(P, "我……");
    page().frame(4).serif(KANO, "你只是在怀疑我而已。");
    page().frame(5).serif(KANO, "我累了。今天就到这里吧。");
    page().frame(6).setPlaySE("SE_WALK_W");
    page().frame(7);
    page().frame(8);
    page().frame(8);
    page().frame(9).serif(P, "等……");
    page().frame(10).serif(P, "……为什么，我什么都说不出口。");
    page().frame(11).serif(P, "明明有那么多想问的。");
    page().frame(12).serif("她的背影，消失在小路的尽头。");
    page().frame(13).serif("那盏昏黄的灯，亮了又灭。");
    page().frame(14).fade().setBGM(0, 1);
}

}  // namespace tavro

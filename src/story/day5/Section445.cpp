/*
 * His silence ends the talk: BGM 0 from the start, a few reproaches, and the usual two-page
 * walk-off without a fade.
 */
#include "story/day5/Section445.h"

namespace tavro {

Section445::Section445(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 445) {
    page().frame(1).sleep(0.5).setBGM(0, 1);
    page().frame(2).serif(KANO, "……你为什么不说话？");
    page().frame(3).serif(P, "我……");
    page().frame(4).serif(KANO, "明明是你追过来的。");
    // Her reproach answers his unfinished sentence on frame 3, so the two lines belong together.
    page().frame(5).serif(KANO, "……问不出来的话，就别跟踪我啊。");
    page().frame(6).serif(P, "……对不起。");
    page().frame(7).sleep(2).setPlaySE("SE_WALK_W");
    page().frame(8).sleep(2);
}

}  // namespace tavro

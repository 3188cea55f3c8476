/*
 * The retreat after her refusal, on BGM 0 from the start, closing with footsteps and no fade.
 */
#include "story/day5/Section435.h"

namespace tavro {

Section435::Section435(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 435) {
    page().frame(1).sleep(0.5).setBGM(0, 1);
    page().frame(2).serif(P, "……我知道了。我们回去吧。");
    page().frame(3).serif(KANO, "……你不用送我也没关系的。");
    page().frame(4).serif(P, "这么晚了，一个人太危险了。");
    page().frame(5).serif(KANO, "……我想一个人走走。");
    page().frame(6).serif(P, "……好。");
    // Same two-page exit as Section433: sound on the first pause, nothing but waiting on the
    // second.
    page().frame(7).sleep(2).setPlaySE("SE_WALK_W");
    page().frame(8).sleep(2);
}

}  // namespace tavro

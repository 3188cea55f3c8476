/*
 * Has him admit some jealousy and her promise to take care, ending with setClearCharaPoint(1) and
 * a fade.
 */
#include "story/day1/Section27.h"

namespace tavro {

Section27::Section27(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 27) {
    page().frame(1).sleep(0.5).setBGM(4);
    page().frame(1).serif(P, "……有一点。");
    page().frame(2).serif(KANO, "诶？");
    page().frame(3).serif(P, "你和学长走得太近了。");
    page().frame(4).serif(KANO, "……对不起嘛。我以后会注意的。");
    // Footsteps play without text between her promise and her thanks.
    page().frame(5).setPlaySE("SE_WALK_M");
    page().frame(7).serif(KANO, "不过，你肯说出来，我很高兴哦。");
    page().frame(7).setClearCharaPoint(1);
    page().frame(8).fade();
}

}  // namespace tavro

/*
 * Plays out his denial of jealousy, which she teases him for, and moves them towards the station.
 */
#include "story/day1/Section7.h"

namespace tavro {

Section7::Section7(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 7) {
    page().frame(1).sleep(0.5).setBGM(4);
    page().frame(3).serif(P, "才没有。");
    page().frame(4).serif(KANO, "骗人～你耳朵都红了。");
    page().frame(5).serif(P, "那是冻的。");
    page().frame(6).serif(KANO, "哼，嘴硬。");
    page().frame(8).serif(P, "……快走吧，要赶不上末班车了。");
    page().frame(9).serif("她撅着嘴，却悄悄握紧了我的手。");
    // The walking sound is chained to the line that describes it, so the two move together if
    // pages are reordered.
    page().frame(10).serif("我们并肩朝车站走去。").setPlaySE("SE_WALK_M");
    page().frame(11).serif(KANO, "……其实，你要是吃醋的话，我会有一点点开心哦。");
    page().frame(11).setClearCharaPoint(1);
    page().frame(12).fade();
}

}  // namespace tavro

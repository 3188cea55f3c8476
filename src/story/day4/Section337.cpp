/*
 * Scripts a failed confrontation: he stays silent, she grows uneasy and goes, and he asks himself
 * what he wanted to know. Track 17 enters on frame 7, once she has run off.
 */
#include "story/day4/Section337.h"

namespace tavro {

Section337::Section337(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 337) {
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(2).serif("我张了张嘴，却一个字也说不出来。");
    page().frame(3).serif(KANO, "……你为什么不说话？");
    page().frame(4).serif(KANO, "你一直这样盯着我，我有点害怕。");
    page().frame(5).serif(KANO, "……我先走了。");
    page().frame(6).fade().setPlaySE("SE_DASH0");
    page().frame(7).setBGM(17, 1);
    page().frame(8).serif(P, "……我到底，想问她什么。");
    page().frame(9).serif("问她和学长的关系？问她在隐瞒什么？");
    page().frame(10).serif("……还是问我自己，为什么会这么害怕？");
    page().frame(11).fade().setBGM(0, 1);
}

}  // namespace tavro

/*
 * Plays a quarrel at the station as alternating lines: serif with P or KANO first is speech, while
 * the one-argument form carries narration.
 */
#include "story/day1/Section30.h"

namespace tavro {

Section30::Section30(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 30) {
    page().frame(1).sleep(0.5).setBGM(4);
    page().frame(2).serif(P, "你是不是喝太多了？");
    page().frame(3).serif(KANO, "……你是在怪我吗？");
    page().frame(4).serif(P, "不是，我只是担心你。");
    page().frame(5).serif(KANO, "明明就是在怪我。");
    page().frame(6).serif(P, "好好好，是我说错话了。");
    page().frame(7).serif(KANO, "今天大家都那么开心，就你一个人板着脸。");
    page().frame(8).serif(P, "我哪有。");
    page().frame(9).serif(KANO, "有。从刚才开始就一直有。");
    page().frame(10).serif("末班车进站了。");
    page().frame(11).serif("一路上，我们谁也没有再说话。");
    // The last narration, this call and the fade all stay on frame 11; renumber them together.
    page().frame(11).setClearCharaPoint(1);
    page().frame(11).fade();
}

}  // namespace tavro

/*
 * A quiet way out of the quarrel: it switches to BGM 0 at once and has neither a question nor a
 * closing fade.
 */
#include "story/day5/Section429.h"

namespace tavro {

Section429::Section429(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 429) {
    page().frame(1).sleep(0.5).setBGM(0, 1);
    page().frame(2).serif(KANO, "……你居然跟踪我。");
    page().frame(3).serif(P, "……对不起。我只是担心你。");
    page().frame(4).serif(KANO, "担心？");
    page().frame(5).serif(KANO, "你根本就是不相信我吧。");
    page().frame(6).serif(P, "不是的……");
    page().frame(7).serif(KANO, "我今天很累了。让我一个人待一会儿。");
    page().frame(8).serif(P, "……我知道了。");
    page().frame(8).serif("她转身走进了人群，一次也没有回头。\n");
    // The footsteps start after the narration about her leaving, and the two sleep(2) pages add up
    // to 4 before the section runs out.
    page().frame(9).sleep(2).setPlaySE("SE_WALK_W");
    page().frame(10).sleep(2);
}

}  // namespace tavro

/*
 * Leads up to the shirt question and stops there. The replies are not branched here but are scenes
 * of their own: Sections 503, 504 and 505.
 */
#include "story/day6/Section502.h"

namespace tavro {

Section502::Section502(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 502) {
    page().frame(1).setFakeLoad();
    // Without the second argument, 0 silences the music at once, and 20 then starts from silence.
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(1).setBGM(20);
    page().frame(1).fade();
    page().frame(3).serif("她带我来的，是车站旁边的购物中心。");
    page().frame(4).serif(P, "……男装店？").setPlaySE("SE_SHOCK");
    page().frame(5).serif(GAL, "对呀。你的衣服也太土了吧。");
    page().frame(6).serif("她拿起两件衬衫，在我身上比来比去。");
    page().frame(7).serif(GAL, "呐，你自己觉得哪件好？");
    page().frame(8).serif(P, "我……");
    page().frame(9).serif("她把衬衫举到我面前，等着我的回答。");
    page().frame(10).setQuestion(0);
}

}  // namespace tavro

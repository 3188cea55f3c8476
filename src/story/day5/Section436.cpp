/*
 * The last numbered round, setLimitQ(4), in which he turns her own words against her before she
 * falls silent.
 */
#include "story/day5/Section436.h"

namespace tavro {

Section436::Section436(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 436) {
    page().frame(1).sleep(0.5).setBGM(13);
    page().frame(2).serif("她愣住了。");
    page().frame(3).serif("路灯下，她的眼眶一点点红了。");
    page().frame(4).serif(KANO, "……你怎么能说出这种话？");
    page().frame(5).serif(P, "那你告诉我。今天你说的话，哪一句是真的？");
    // The next three quotations are narration, without a speaker, because he is recalling them.
    // They repeat things she told him earlier in the day, so they should be kept in line with
    // those scenes.
    page().frame(6).serif("「下午要去打工」。");
    page().frame(7).serif("「明天要早起」。");
    page().frame(8).serif("「他已经回家了」。");
    page().frame(9).serif("她说过的每一句话，我都记得清清楚楚。");
    page().frame(10).serif(KANO, "我……");
    page().frame(11).serif(P, "说啊！");
    page().frame(12).serif("她咬着嘴唇，一句话也说不出来。");
    page().frame(13).setLimitQ(4);
}

}  // namespace tavro

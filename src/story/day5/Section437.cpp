/*
 * A long reconciliation that never becomes warm: the music returns with his apology, lasts through
 * her promise, and goes back to BGM 0 before she turns away. The ending is the two-page walk-off
 * used by the other retreats.
 */
#include "story/day5/Section437.h"

namespace tavro {

Section437::Section437(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 437) {
    page().frame(1).sleep(0.5).setBGM(0, 1);
    page().frame(2).serif(KANO, "……说过头？");
    page().frame(3).serif(P, "……对不起。我不该那样逼问你。").setBGM(15, 1);
    page().frame(4).serif(KANO, "你知道吗？我刚才，真的好害怕。");
    page().frame(5).serif(KANO, "你看我的眼神，就像在看一个犯人。");
    // The text carries its own font markup to set her outburst at size 18; the inner quotes are
    // escaped, and the closing tag must stay in the same string.
    page().frame(6).serif(KANO, "<font size = \"18\">\n我明明……那么喜欢你！</font>");
    page().frame(7).serif(P, "我……");
    page().frame(8).serif(KANO, "算了。");
    page().frame(9).serif(KANO, "今天的事，就当作没发生过吧。");
    page().frame(10).serif(P, "那个男人的事呢？");
    page().frame(11).serif(KANO, "……下次。下次我会好好说清楚的。");
    page().frame(12).serif(P, "……你保证？");
    page().frame(13).serif(KANO, "嗯，我保证。");
    // BGM 0 is set here, well before the footsteps, so the final exchange and the walk-off share
    // it.
    page().frame(14).serif("她勉强笑了笑。那笑容，比哭还难看。").setBGM(0, 1);
    page().frame(15).serif(KANO, "那我走了。");
    page().frame(16).serif(P, "……我送你。");
    page().frame(17).serif("她摇了摇头。");
    page().frame(18).serif("她把小盒子放回包里，转过了身。");
    page().frame(19).serif(P, "……路上小心。");
    page().frame(20).serif("她没有回答。");
    page().frame(21).sleep(2).setPlaySE("SE_WALK_W");
    page().frame(22).sleep(2);
}

}  // namespace tavro

/*
 * Lets him retreat after the first question: he says he believes her, and the narration admits he
 * never asked who the man was.
 */
#include "story/day2/Section121.h"

namespace tavro {

Section121::Section121(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 121) {
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(1);
    page().frame(2).serif(P, "……好吧，我信你。");
    page().frame(3).serif(KANO, "真的？");
    page().frame(4).serif(KANO, "谢谢你。我就知道你会相信我的。");
    page().frame(5).serif(KANO, "那我先走了，晚上给你打电话！");
    page().frame(6).serif(P, "嗯。").setBGM(17);
    page().frame(8).serif("她像是松了一口气似的笑了。");
    page().frame(9).serif(P, "路上小心。");
    page().frame(10).serif(KANO, "你也是！");
    page().frame(11).serif(KANO, "还有……对不起，让你担心了。");
    page().frame(12).serif(P, "……没关系。");
    // The footsteps get a frame without text, and a bare frame 14 follows, so his doubt on frame
    // 15 comes only after she has set off.
    page().frame(13).setPlaySE("SE_WALK_W");
    page().frame(14);
    page().frame(15).serif(P, "……真的没关系吗。");
    page().frame(16).serif("她的脚步声渐渐远去。");
    page().frame(17).serif("我终究没能问出，那个男人到底是谁。");
    page().frame(18).serif("夕阳把小路染成了橘红色。");
    page().frame(19).fade().setBGM(0, 1);
}

}  // namespace tavro

/*
 * Builds a soliloquy without music that turns to the onlooker halfway, then marks the section as
 * an ending.
 */
#include "story/endings/Section1101.h"

namespace tavro {

Section1101::Section1101(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 1101) {
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(1);
    page().frame(1).setPlaySE("SE_WALK_W");
    page().frame(1).fade();
    page().frame(2);
    page().frame(3).serif(GAL, "……呼。这样就好了吧。");
    page().frame(4).serif(GAL, "他啊，真的全部都相信了呢。");
    page().frame(5).serif(GAL, "她没有出轨。一切都只是为了生日的惊喜。");
    page().frame(6);
    page().frame(6);
    page().frame(7).serif(GAL, "……嗯？你还在看吗？");
    page().frame(8).serif(GAL, "呐，我问你哦。");
    page().frame(9).serif(GAL, "你觉得，哪一边才是真相？");
    // Two empty pages on one frame leave a silence after her question, like the pair on frame 6
    // before she notices the onlooker.
    page().frame(10);
    page().frame(10);
    page().frame(11).serif(GAL, "是他相信的那一边？还是……另外一边？");
    page().frame(12).serif(GAL, "想知道的话，就再来找我吧。");
    page().frame(13);
    page().frame(14).serif(GAL, "我会一直在这里等你的哦。");
    endFlg = 1;
    endNo = 4;
}

}  // namespace tavro

/*
 * Carries the karaoke evening from noisy fun to her confession, ending on question 3, which
 * Sections 518, 519 and 520 answer.
 */
#include "story/day6/Section517.h"

namespace tavro {

Section517::Section517(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 517) {
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(0, 1);
    page().frame(1);
    page().frame(1).fade();
    page().frame(2).setBGM(11, 1);
    page().frame(3).serif("她一口气点了十首歌。");
    page().frame(4).serif("……然后唱得比谁都大声。");
    page().frame(4).fade();
    // These pages have no text; the next narration line accounts for the two hours that passed.
    page().frame(14);
    page().frame(15);
    page().frame(16).setBGM(0, 1).fade();
    page().frame(17).serif("两个小时，很快就过去了。");
    page().frame(18).setPlaySE("SE_DOOR_OPEN");
    page().frame(19).serif(GAL, "饮料来咯～");
    page().frame(20).serif(P, "谢谢。");
    page().frame(21).serif(GAL, "……呐。");
    page().frame(21).setPlaySE("SE_DON2").fade();
    page().frame(23).serif("她忽然从身后抱住了我。").setPlaySE("SE_HOLD");
    page().frame(24).fade();
    page().frame(25);
    // Music 21 starts with the confession, and Sections 518 and 519 open by asking for it again.
    page().frame(26).serif("「……和我交往吧。」她是这么说的。").setBGM(21, 1);
    page().frame(27).setQuestion(3);
}

}  // namespace tavro

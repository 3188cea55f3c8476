/*
 * Tells of the break-up half a year later, then marks a bad end.
 */
#include "story/day1/Section12.h"

namespace tavro {

Section12::Section12(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 12) {
    page().frame(1).sleep(0.5).setBGM(31, 1);
    page().frame(1).serif("从那天起，我决定什么都不去想。");
    page().frame(2).serif("她晚归，我不问。她对着手机偷笑，我也不问。");
    page().frame(3).serif("半年后的一个晚上，她平静地对我说：\n「我们分手吧。」");
    page().frame(4).serif("她说，她早就喜欢上别人了。\n她说，她以为我一直都知道。");
    page().frame(5).serif("……原来我不是相信她。\n我只是在全力无视而已。");
    badEndFlg = 1;
    // Continues at section 26, where his doubt is put with two answers.
    badEndContinueSectionNo = 26;
}

}  // namespace tavro

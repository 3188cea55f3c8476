/*
 * Builds the empty-pocket scene once for several sections, with the section number and the weekday
 * supplied by the caller.
 */
#include "story/finale/MissingEvidence.h"

namespace tavro {

MissingEvidence::MissingEvidence(Main& m, GameHost* g, int startNo, int sectionNo, const std::string& weekday)
    : StorySection(m, g, startNo, sectionNo) {
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(1).serif("我把手伸进口袋——里面什么也没有。");
    page().frame(2).serif(P, "……怎么会。");
    page().frame(2).fade().setBGM(11, 1);
    // The weekday goes in unchanged: "星期一" gives "要是星期一那天，……".
    page().frame(3).serif("要是" + weekday + "那天，我能再多留意她一点就好了……").setPlaySE("SE_KAIHI");
    page().frame(3).fade();
    page().frame(4).serif(KANO, "……怎么了？你到底想说什么？");
    page().frame(5).serif(P, "我、我只是……");
}

}  // namespace tavro

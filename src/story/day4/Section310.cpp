/*
 * Builds the cafe scene up to her question about his girlfriend and ends at setQuestion(2), much
 * as Section307 ends at setQuestion(1).
 */
#include "story/day4/Section310.h"

namespace tavro {

Section310::Section310(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 310) {
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(1);
    page().frame(1).sleep(1.5).setPlaySE("SE_BELL_DOOR");
    page().frame(1).fade().setBGM(14);
    page().frame(1).serif("她带我来到了小巷里一家小小的咖啡店。");
    page().frame(2).fade();
    page().frame(3).serif(GAL, "这家店的芭菲超好吃的！我请客～");
    page().frame(4).serif(P, "……你不是刚吃完拉面吗。");
    // The frame argument jumps from 4 to 11 and then repeats, so it is no page count: this is the
    // tenth page() call.
    page().frame(11).serif(GAL, "甜点是另一个胃啦！");
    page().frame(11).serif("她吃得一脸幸福，我也跟着笑了出来。");
    page().frame(12).serif("……好久没有这样笑过了。");
    page().frame(13).fade();
    page().frame(14).serif(GAL, "呐，我问你哦。你现在……还喜欢你女朋友吗？");
    page().frame(15).serif(P, "我……");
    page().frame(16).setQuestion(2);
}

}  // namespace tavro

/*
 * Moves from table talk about his girlfriend to the quiet corridor, where the newcomer says aloud
 * what he has been hiding.
 */
#include "story/day3/Section223.h"

namespace tavro {

Section223::Section223(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 223) {
    page().frame(1).sleep(0.5).setBGM(0, 1);
    page().frame(1).serif(GAL, "呐呐，你有女朋友吗？");
    page().frame(2).serif(P, "……有。");
    page().frame(3).serif(GAL, "诶～那你来联谊，她不会生气吗？").setBGM(7, 1);
    page().frame(4).serif(P, "她今天……和家人在一起。");
    page().frame(5).serif("说出这句话的时候，我自己都觉得心虚。");
    page().frame(6).serif("辣妹盯着我看了几秒，忽然笑了。");
    page().frame(7);
    page().frame(8).serif("[女生小惠]", "小辣妹又在欺负老实人啦～");
    page().frame(9).serif("[女生阿雅]", "你别理她，她对谁都这样。");
    page().frame(10).serif("[女生小萌]", "不过她看人的眼光很准哦！");
    page().frame(11).serif("酒桌上又热闹了起来。");
    page().frame(12).serif("辣妹却一直若有所思地看着我。");
    page().frame(13).serif(P, "……我去一下洗手间。");
    // Footsteps and door are two pages on frame 13, each with a sleep of 1.5, to cover his walk
    // out.
    page().frame(13).sleep(1.5).setPlaySE("SE_DASH0");
    page().frame(13).sleep(1.5).setPlaySE("SE_SLIDE_DOOR");
    page().frame(14).serif("走廊里很安静。我靠着墙，长长地叹了口气。").setBGM(0, 1);
    // Section 300 quotes this line word for word as a memory, so change both together.
    page().frame(15).serif(GAL, "——你，其实在怀疑你女朋友吧？");
    page().frame(16).fade();
}

}  // namespace tavro

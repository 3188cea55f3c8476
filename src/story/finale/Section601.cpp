/*
 * Scripts the questions about the first day and ends on the item question whose evidence 602 then
 * discusses.
 */
#include "story/finale/Section601.h"

namespace tavro {

Section601::Section601(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 601) {
    page().frame(1).sleep(0.5).setBGM(13);
    page().frame(2).serif(P, "先说第一天。社团聚餐的那个晚上。");
    page().frame(3).serif(P, "聚餐十二点就散了。可你凌晨两点多，才发消息说到家。");
    page().frame(3).fade();
    page().frame(4).serif("那天晚上，她和学长一起消失了两个多小时。");
    page().frame(4).fade();
    page().frame(5).serif(KANO, "那件事不是解释过了吗？大家又去了便利店，学长顺路送我回家而已。");
    page().frame(6).serif(P, "只是顺路？");
    page().frame(6).serif("我把手伸进了口袋。");
    page().frame(6).serif(P, "……那这个，你要怎么解释？");
    // Items count from 0, so day 1 asks for 0, and 602 to 605 ask for 1 to 4.
    page().frame(6).setItemQ(0);
}

}  // namespace tavro

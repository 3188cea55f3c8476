/*
 * Splits the way home into two stretches, farewells outside the pub and then the couple alone, and
 * ends on her asking whether he is jealous.
 */
#include "story/day1/Section6.h"

namespace tavro {

Section6::Section6(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 6) {
    page().frame(1).sleep(0.5).setBGM(3, 1);
    page().frame(2).serif(P, "……走吧，我送你回去。");
    page().frame(3).serif("居酒屋门口，还剩下几个没走的社员。");
    page().frame(4).serif(KANO, "嗯。今天谢谢你陪我来。");
    page().frame(5).serif(P, "没什么。");
    page().frame(6).serif(P, "你们也早点回去吧。");
    // Speakers without a constant such as P or KANO are named by a bracketed literal.
    page().frame(8).serif("[学妹]", "好～学姐、学长，我们先走啦！明天见！");
    page().frame(9).serif("学妹们挥着手，消失在了街角。");
    page().frame(9).fade().setBGM(0, 1);
    // The fake load separates the farewells from the walk, ahead of the switch to BGM 4.
    page().frame(10).setFakeLoad();
    page().frame(10).fade().setBGM(4, 1);
    page().frame(11).serif(P, "……冷不冷？");
    page().frame(12).serif(KANO, "有一点。");
    page().frame(13).serif(P, "外套给你。");
    page().frame(14).fade();
    page().frame(15).serif(KANO, "呐，你今天一直盯着我看，是不是吃醋了？");
    page().frame(15).serif(P, "我……");
    page().frame(16).serif(KANO, "说嘛说嘛～");
    page().frame(16).setQuestion(1);
}

}  // namespace tavro

/*
 * Scripts the meeting in the canteen up to the moment he could speak, then ends on a question.
 */
#include "story/day5/Section401.h"

namespace tavro {

Section401::Section401(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 401) {
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(1);
    page().frame(1).fade().setBGM(6);
    page().frame(2).serif("中午。大学食堂里人声鼎沸。");
    page().frame(3).serif(KANO, "这里这里～！");
    page().frame(4).serif(P, "……等很久了吗？");
    page().frame(5).serif(KANO, "刚到！我帮你占了位子哦。");
    page().frame(6).serif(KANO, "呐，你今天怎么一直盯着我看？我脸上有东西吗？");
    page().frame(7).serif(P, "……没什么。");
    // The index picks the question: 0 here, 1 in Section405 and 2 in Section409.
    page().frame(7).setQuestion(0);
}

}  // namespace tavro

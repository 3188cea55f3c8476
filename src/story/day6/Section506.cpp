/*
 * Builds the food-court talk up to question 1, which Sections 508, 509 and 510 answer. Music 20 is
 * set once and holds for the whole talk.
 */
#include "story/day6/Section506.h"

namespace tavro {

Section506::Section506(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 506) {
    page().frame(1).sleep(0.5).setBGM(20, 1);
    page().frame(2).serif("我们在美食街找了个位子坐下。");
    page().frame(3).serif(GAL, "呼～逛累了！");
    page().frame(4).serif(GAL, "呐，问你个问题。");
    page().frame(5).serif(P, "什么？");
    page().frame(6).serif(GAL, "你女朋友，是个什么样的人？");
    page().frame(7).serif(P, "……很普通。爱笑，有点迷糊。");
    page().frame(8).serif(GAL, "哦～");
    // The frame number goes from 8 to 10 here, as numbers need not be consecutive.
    page().frame(10).serif(GAL, "你们交往多久了？");
    page().frame(11).serif(P, "快两年了。");
    page().frame(12).serif(GAL, "两年啊……");
    page().frame(13).serif(P, "……怎么突然问这个？");
    page().frame(14).serif(GAL, "那你到底喜欢她哪里？");
    page().frame(15).setQuestion(1);
}

}  // namespace tavro

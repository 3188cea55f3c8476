/*
 * Builds the quarrel over the mall trip, each of his questions meeting another refusal to explain,
 * up to setLimitQ(1).
 */
#include "story/day4/Section325.h"

namespace tavro {

Section325::Section325(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 325) {
    page().frame(1).sleep(0.5).setBGM(10);
    page().frame(2).serif(KANO, "……去了购物中心啊。和学长一起。");
    page().frame(3).serif(P, "为什么不告诉我？");
    page().frame(4).serif(KANO, "因为……有点事情嘛。");
    page().frame(5).serif(P, "什么事情，非要瞒着我？");
    page().frame(6).serif(KANO, "我没有瞒着你啊！");
    page().frame(7).serif(P, "那你说，你们去做什么了？");
    page().frame(8).serif(KANO, "……我不想说。");
    page().frame(9).serif(P, "你总是这样。");
    page().frame(9).serif(KANO, "你到底想说什么？");
    // Her challenge on the page before leads into this step; Section327 ends the same way with
    // setLimitQ(2).
    page().frame(10).setLimitQ(1);
}

}  // namespace tavro

/*
 * Answers his first question with an excuse that her dry hair contradicts, then puts the next one.
 */
#include "story/day3/Section212.h"

namespace tavro {

Section212::Section212(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 212) {
    page().frame(1).sleep(0.5).setBGM(10);
    page().frame(2).serif(KANO, "……我在洗澡，没听到啦。");
    page().frame(3).serif(P, "洗澡？你的头发一点都没湿。");
    page().frame(4).serif(KANO, "我、我刚吹干的！");
    page().frame(5).serif(KANO, "你大半夜跑过来，就是为了审问我吗？");
    page().frame(6).serif("她身后的房间里，好像有什么东西动了一下。");
    // Limited questions count from 0: section 231 asks 0, this one 1, section 214 asks 2.
    page().frame(7).setLimitQ(1);
}

}  // namespace tavro

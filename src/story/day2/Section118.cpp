/*
 * Stages the confrontation in which she will not name the man, ending on a choice. Its two options
 * return as his opening lines, the first in section 120 and the second in section 119.
 */
#include "story/day2/Section118.h"

namespace tavro {

Section118::Section118(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 118) {
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(2).serif(P, "……喂。");
    page().frame(3).serif(KANO, "咦？！你、你怎么会在这里？");
    page().frame(4).serif(KANO, "难道……你一直在跟着我？").setBGM(11);
    page().frame(5).serif(P, "那个男人是谁？");
    page().frame(6).serif(KANO, "他……他是……");
    page().frame(7).serif(KANO, "我现在还不能告诉你。");
    page().frame(8).serif(P, "为什么不能？");
    page().frame(9).sleep(1.5);
    page().frame(11).serif(KANO, "……求你了，再等一等，好不好？");
    page().frame(12).setTp("", "今天必须说清楚", "……好，我等你");
}

}  // namespace tavro

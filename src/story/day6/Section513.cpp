/*
 * Plays the lukewarm reply to question 2 and then takes it back.
 */
#include "story/day6/Section513.h"

#include "shell/Main.h"

namespace tavro {

Section513::Section513(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 513) {
    page().frame(1).sleep(0.5).setBGM(17);
    page().frame(2).serif(P, "……还行吧。");
    page().frame(3).serif(GAL, "「还行」是什么啦！");
    page().frame(4).serif(GAL, "我可是拼命在逗你开心耶。");
    page().frame(5).serif(P, "……我知道。谢谢你。");
    page().frame(5).setClearCharaPoint(Main::CHARA_NO_GAL);
    page().frame(5).sleep(0.5).setBGM(20, 1);
    // This line comes after the clear point, with the music already changed to 20, so it reads as
    // an afterthought.
    page().frame(6).serif(P, "……其实，是真的挺开心的。");
}

}  // namespace tavro

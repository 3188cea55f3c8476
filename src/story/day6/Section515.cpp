/*
 * Plays the cheerful reply to question 2, with music 20 unchanged from the first page to the last.
 */
#include "story/day6/Section515.h"

#include "shell/Main.h"

namespace tavro {

Section515::Section515(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 515) {
    page().frame(1).sleep(0.5).setBGM(20);
    page().frame(2).serif(P, "……嗯。挺开心的。");
    page().frame(3).serif(GAL, "嘿嘿，那就好！");
    page().frame(5).setClearCharaPoint(Main::CHARA_NO_GAL);
}

}  // namespace tavro

/*
 * Plays the brush-off, the shortest reply to question 1, and leaves music 20 on at the end.
 */
#include "story/day6/Section510.h"

#include "shell/Main.h"

namespace tavro {

Section510::Section510(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 510) {
    page().frame(1).sleep(0.5).setBGM(20);
    page().frame(2).serif(P, "……问这个干什么？");
    page().frame(3).serif(GAL, "好奇嘛。不想说就算啦～");
    page().frame(4).serif(P, "……你还真是随便。");
    page().frame(5).setClearCharaPoint(Main::CHARA_NO_GAL);
}

}  // namespace tavro

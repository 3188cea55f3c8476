/*
 * Plays the reply in which he has no answer. The opening fade-out leaves the first lines without
 * music until 17 enters on his admission about habit.
 */
#include "story/day6/Section509.h"

#include "shell/Main.h"

namespace tavro {

Section509::Section509(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 509) {
    page().frame(1).sleep(0.5).setBGM(0, 1);
    page().frame(2).serif(P, "……说不上来。");
    page().frame(3).serif(GAL, "诶？说不上来？");
    page().frame(4).serif(P, "在一起太久了，好像已经变成习惯了。").setBGM(17, 1);
    page().frame(5).serif(GAL, "习惯啊……");
    page().frame(6).serif(P, "……很差劲吧。");
    page().frame(7).serif(GAL, "不会哦。至少你很诚实。");
    page().frame(8).setClearCharaPoint(Main::CHARA_NO_GAL);
    page().frame(8).sleep(0.5).setBGM(0, 1);
}

}  // namespace tavro

/*
 * Plays the reply in which he wants to leave and she refuses.
 */
#include "story/day6/Section512.h"

#include "shell/Main.h"

namespace tavro {

Section512::Section512(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 512) {
    page().frame(1).sleep(0.5).setBGM(17, 1);
    page().frame(2).serif(P, "我差不多该回去了。");
    page().frame(3).serif(GAL, "……诶？这就要走了？");
    page().frame(4).serif(P, "……嗯。");
    page().frame(5).serif(GAL, "不行！今天你要陪我到最后！");
    // Frame 5 serves three pages: her protest, the clear point and the closing music fade.
    page().frame(5).setClearCharaPoint(Main::CHARA_NO_GAL);
    page().frame(5).sleep(0.5).setBGM(0, 1);
}

}  // namespace tavro

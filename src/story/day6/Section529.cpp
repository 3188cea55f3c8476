/*
 * Builds the scene where he looks away, under track 17; it closes on the same crepe line as
 * section 528 and likewise settles the gal's points last.
 */
#include "story/day6/Section529.h"

#include "shell/Main.h"

namespace tavro {

Section529::Section529(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 529) {
    page().frame(1).sleep(0.5).setBGM(17);
    page().frame(2).serif(P, "……就当我什么都没看见吧。");
    page().frame(3).serif(GAL, "你确定？");
    page().frame(4).serif(P, "……现在追上去，又能怎么样呢。");
    page().frame(5).serif(GAL, "……也是。");
    page().frame(6).serif(GAL, "……嘛，算了。先把可丽饼吃完吧。");
    page().frame(7).setClearCharaPoint(Main::CHARA_NO_GAL);
}

}  // namespace tavro

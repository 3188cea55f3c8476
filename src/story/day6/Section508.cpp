/*
 * Plays the reply about her smile, following the same page pattern as Section509 with different
 * words.
 */
#include "story/day6/Section508.h"

#include "shell/Main.h"

namespace tavro {

Section508::Section508(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 508) {
    page().frame(1).sleep(0.5).setBGM(0, 1);
    page().frame(2).serif(P, "……她笑起来的样子吧。");
    page().frame(3).serif(GAL, "……哦～是吗。");
    page().frame(4).serif(P, "第一次见面的时候，她就是那样笑的。");
    // Music 17 waits for her remark here, whereas in Section509 it enters on his own confession.
    page().frame(5).serif(GAL, "……你真的很喜欢她呢。").setBGM(17, 1);
    page().frame(6).serif(P, "……大概吧。");
    page().frame(7).serif(GAL, "那就更要弄清楚了。她到底在想什么。");
    page().frame(8).setClearCharaPoint(Main::CHARA_NO_GAL);
    page().frame(8).sleep(0.5).setBGM(0, 1);
}

}  // namespace tavro

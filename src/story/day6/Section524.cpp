/*
 * Plays the reply in which he stays put and she returns by herself. Music 11 is never faded here,
 * unlike in Section522, so it is still set at the end.
 */
#include "story/day6/Section524.h"

#include "shell/Main.h"

namespace tavro {

Section524::Section524(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 524) {
    page().frame(1).sleep(0.5).setBGM(11);
    page().frame(2).serif(P, "……怎么还不回来？").setPlaySE("SE_GIWAKU1");
    page().frame(3).serif(GAL, "我回来啦～让你久等了！");
    page().frame(4).serif(P, "……你没事吧？");
    page().frame(5).serif(GAL, "没事没事！补了个妆而已。");
    page().frame(6).serif(P, "……是吗。");
    page().frame(7).serif(GAL, "好啦，最后再唱一首就走吧！");
    page().frame(8).setClearCharaPoint(Main::CHARA_NO_GAL);
}

}  // namespace tavro

/*
 * Six quick lines of awkward talk, then two textless pages that let her footsteps carry her off.
 */
#include "story/day5/Section427.h"

namespace tavro {

Section427::Section427(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 427) {
    page().frame(1).sleep(0.5).setBGM(4);
    page().frame(2).serif(P, "……好巧啊。");
    page().frame(3).serif(KANO, "诶？！你、你怎么会在这里？");
    page().frame(4).serif(P, "出来买点东西。你呢？");
    page().frame(5).serif(KANO, "我……我来帮朋友拿东西。已经要回去了。");
    page().frame(6).serif(KANO, "那、那我先走了！明天见！");
    page().frame(7).sleep(2).setPlaySE("SE_WALK_W");
    // BGM 4 is still set at this point, so the music has to be changed here; Section429 has the
    // same ending but is on BGM 0 from its first page.
    page().frame(8).sleep(2).setBGM(0, 1);
}

}  // namespace tavro

/*
 * Plays his apology and her refusal of it, with badEndRootFlg set ahead of the pages as in
 * Section329 and Section331.
 */
#include "story/day4/Section330.h"

namespace tavro {

Section330::Section330(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 330) {
    badEndRootFlg = 1;
    page().frame(1).sleep(0.5).setBGM(4, 1);
    page().frame(2).serif(P, "我不是故意要怀疑你的。");
    page().frame(3).serif(KANO, "……可是，你怀疑了。");
    page().frame(4).serif(P, "我还以为，你和学长……");
    page().frame(5).serif(KANO, "以为我出轨了？");
    page().frame(6).serif(P, "……嗯。");
    page().frame(7).serif(KANO, "我们在一起快一年了。你就是这样看我的吗。");
    page().frame(8).serif(P, "对不起。真的对不起。");
    page().frame(9).serif(P, "相册的事，我就当作不知道——");
    page().frame(10).serif(KANO, "……已经没有意义了。");
    page().frame(11).serif(P, "等一下，你听我说——");
    // The dash follows his unfinished plea on a page without text, so she leaves without another
    // word.
    page().frame(12).setPlaySE("SE_DASH0");
    page().frame(13).fade();
}

}  // namespace tavro

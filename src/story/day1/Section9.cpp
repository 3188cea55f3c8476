/*
 * Shows him buying water and her colour returning, one answer to the dizziness in Section8.
 */
#include "story/day1/Section9.h"

namespace tavro {

Section9::Section9(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 9) {
    page().frame(1).sleep(0.5).setBGM(9, 1);
    page().frame(1).serif(P, "等我一下，我去便利店买水。");
    page().frame(2).serif(KANO, "嗯……谢谢……");
    page().frame(3).serif(P, "来，慢慢喝。");
    page().frame(4).serif(KANO, "……你真的好温柔。");
    page().frame(6).serif("她小口小口地喝着水，脸色渐渐好了起来。");
    page().frame(6).setClearCharaPoint(1);
    // Fade and music change share one page, closing the scene together.
    page().frame(7).fade().setBGM(0, 1);
}

}  // namespace tavro

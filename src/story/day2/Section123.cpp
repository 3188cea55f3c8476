/*
 * Gives the retreat after the second question: he drops the matter, she says she cannot tell him
 * yet and walks off, and the last frame chains the fade with setBGM(0, 1).
 */
#include "story/day2/Section123.h"

namespace tavro {

Section123::Section123(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 123) {
    page().frame(1).sleep(0.5).setBGM(17, 1);
    page().frame(2).serif(KANO, "……对不起。");
    page().frame(3).serif(P, "算了。你不想说就别说了。");
    page().frame(4).serif(KANO, "不是不想说……");
    page().frame(5).serif(KANO, "是现在还不能说。");
    page().frame(6).setPlaySE("SE_WALK_W");
    page().frame(7);
    page().frame(8).serif(P, "……又是「还不能说」吗。");
    page().frame(9).serif("她走远了。");
    page().frame(10).serif("我一个人站在小路上。");
    page().frame(11).serif("心里的那个洞，好像又大了一些。");
    page().frame(12).fade().setBGM(0, 1);
}

}  // namespace tavro

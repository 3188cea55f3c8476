/*
 * Plays the reply in which the white shirt wins: the music fades on the mention of his girlfriend
 * and comes back as 17 for the apology.
 */
#include "story/day6/Section503.h"

#include "shell/Main.h"

namespace tavro {

Section503::Section503(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 503) {
    page().frame(1).sleep(0.5).setBGM(11, 1);
    page().frame(2);
    page().frame(3).serif("我想了想，指了指其中一件。");
    page().frame(4).serif("她听完，眨了眨眼睛。");
    page().frame(5).serif(GAL, "……白色的？为什么？");
    page().frame(6).serif(GAL, "你明明更适合黑色啊。");
    page().frame(7).serif(P, "……她说过，我穿白色好看。").setBGM(0, 1);
    page().frame(8).serif("话一出口，我就后悔了。");
    page().frame(9).serif(P, "……抱歉。").setBGM(17);
    page().frame(10).serif(P, "我不是故意要提她的。");
    page().frame(11).serif(GAL, "是吗。那就白色吧。");
    page().frame(12).serif("她把黑色的衬衫，挂回了架子上。");
    page().frame(13).serif(GAL, "呐，走吧。下一个地方。");
    // Sections 504 and 505 make the same call with the same constant, so it does not depend on the
    // shirt chosen.
    page().frame(14).setClearCharaPoint(Main::CHARA_NO_GAL);
    page().frame(14).sleep(0.1).setBGM(0, 1);
}

}  // namespace tavro

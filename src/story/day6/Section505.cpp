/*
 * Plays the reply that leaves the choice to her, mostly through narration of the growing pile of
 * shopping.
 */
#include "story/day6/Section505.h"

#include "shell/Main.h"

namespace tavro {

Section505::Section505(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 505) {
    page().frame(1).sleep(0.5).setBGM(0, 1);
    page().frame(2).serif(P, "……你帮我选吧。我不太懂这些。");
    // The old music fades first, so his request is spoken in the quiet and 11 arrives with her
    // reaction.
    page().frame(3).serif("她听完，眨了眨眼睛。").setBGM(11);
    page().frame(4).serif(GAL, "诶～把选择权交给我？");
    page().frame(5).serif(GAL, "那我可就不客气了哦！");
    page().frame(6).serif("她笑着把两件衬衫都塞进了购物篮。");
    page().frame(7).serif(P, "……两件都买？");
    page().frame(8).serif("结账的时候，她还顺手拿了一条围巾。");
    page().frame(9).serif("不知不觉，我手里的袋子越来越多。");
    page().frame(10).serif("……不过，好像也不坏。");
    page().frame(11).setClearCharaPoint(Main::CHARA_NO_GAL);
    page().frame(12).sleep(0.1).setBGM(0, 1);
}

}  // namespace tavro

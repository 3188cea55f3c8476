/*
 * Plays the fitting-room reply as light comedy that turns earnest near the end. Its music changes
 * once, from 11 to 7 at the push through the curtain, and 7 then stays on through her compliment
 * until the last page.
 */
#include "story/day6/Section504.h"

#include "shell/Main.h"

namespace tavro {

Section504::Section504(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 504) {
    page().frame(1).sleep(0.5).setBGM(11, 1);
    // These two lines match Section503 word for word, so the outcome shows only in her reaction;
    // reword them in both places.
    page().frame(2).serif("我想了想，指了指其中一件。");
    page().frame(3).serif("她听完，眨了眨眼睛。");
    page().frame(4).serif("然后，她一把把我推进了试衣间。").setBGM(0, 1);
    page().frame(5).serif(P, "喂，等一下！").setBGM(7);
    page().frame(6).serif(GAL, "快换快换～我在外面等你！");
    page().frame(7).serif("帘子被「唰」地拉上了。");
    page().frame(8).serif(P, "……真拿她没办法。");
    page().frame(9).serif("换好衣服，我拉开了帘子。");
    page().frame(10).serif(P, "……怎么样？");
    page().frame(11).serif(GAL, "哦——还挺像样的嘛！");
    page().frame(12).serif(P, "是、是吗？");
    page().frame(13).serif(GAL, "嗯！比你身上那件好一百倍。");
    page().frame(14).serif("她绕着我转了一圈，满意地点了点头。");
    page().frame(15).serif(GAL, "你啊，明明收拾一下就挺帅的。");
    page().frame(16).serif(P, "……别开玩笑了。");
    page().frame(17).serif(GAL, "我才没开玩笑。");
    page().frame(18).serif("她忽然认真地看着我。");
    page().frame(19).serif(P, "……怎么了？");
    page().frame(20).serif(GAL, "没什么～");
    page().frame(21).serif("她转过身去，耳朵好像有点红。");
    page().frame(22).setClearCharaPoint(Main::CHARA_NO_GAL);
    page().frame(23).sleep(0.5).setBGM(0, 1);
}

}  // namespace tavro

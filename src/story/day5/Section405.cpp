/*
 * Scripts the discovery of the gift shop receipt and leaves his reaction to a question.
 */
#include "story/day5/Section405.h"

namespace tavro {

Section405::Section405(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 405) {
    page().frame(1).sleep(0.5).setBGM(17);
    page().frame(2).serif("便利店门口，她从包里掏出了钱包。");
    page().frame(3).serif(KANO, "你要喝点什么？我请客。");
    page().frame(4).serif(P, "……不用了。");
    page().frame(5).setPlaySE("SE_GIWAKU2");
    page().frame(6).serif("一张小小的收据，从钱包里滑了出来。");
    page().frame(7).serif("上面印着购物中心里一家礼品店的名字。");
    page().frame(8).serif(P, "（……礼品店。）");
    page().frame(9).serif(P, "（她到底，买了什么礼物？又是给谁的？）");
    // Must stay last: the question rests on the receipt and on his two thoughts about it.
    page().frame(10).setQuestion(1);
}

}  // namespace tavro

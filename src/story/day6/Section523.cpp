/*
 * Plays the reply in which he settles the bill. His thanks mention the shirt from the shop scenes,
 * so the line depends on that earlier purchase.
 */
#include "story/day6/Section523.h"

#include "shell/Main.h"

namespace tavro {

Section523::Section523(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 523) {
    page().frame(1).sleep(0.5).setBGM(11);
    page().frame(2).serif(P, "……先去把账结了吧。");
    page().frame(3).serif(GAL, "啊，被你抢先了！");
    page().frame(4).serif(GAL, "明明是我约你出来的。");
    page().frame(5).serif(P, "就当是今天那件衬衫的谢礼。");
    page().frame(6).serif(GAL, "……那下次换我请客哦。");
    page().frame(7).setClearCharaPoint(Main::CHARA_NO_GAL);
}

}  // namespace tavro

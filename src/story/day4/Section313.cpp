/*
 * Plays the refusal: his message, the read mark and her two replies, then his admission that he
 * wasn't busy at all. It ends on setClearCharaPoint with CHARA_NO_KANO, as Section301 does.
 */
#include "story/day4/Section313.h"

#include "shell/Main.h"

namespace tavro {

Section313::Section313(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 313) {
    page().frame(1).sleep(0.5).setBGM(1);
    page().frame(1).lime_sendMsgToChara("今天有点忙，中午可能不行", K).sleep(0.5);
    page().frame(2).lime_kidoku(K).sleep(2);
    page().frame(2).lime_getMsg(K, "诶～这样啊");
    page().frame(3).lime_getMsg(K, "那晚上再联系吧！");
    page().frame(4).serif("……其实，一点都不忙。");
    page().frame(5).setClearCharaPoint(Main::CHARA_NO_KANO);
}

}  // namespace tavro

/*
 * The entire exchange stays on frame 1, and the order of the chains alone drives it.
 */
#include "story/day5/Section443.h"

#include "shell/Main.h"

namespace tavro {

Section443::Section443(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 443) {
    page().frame(1).sleep(0.5).setBGM(0).lime_toTalk(G).lime_open();
    // The sound effect accompanies his own message, marking his claim to be fine as doubtful
    // before she answers.
    page().frame(1).lime_sendMsgToChara("我没事。别担心。", G).sleep(0.3).setPlaySE("SE_GIWAKU1");
    page().frame(1).lime_kidoku(G).sleep(3);
    page().frame(1).lime_getMsg(G, "……骗人");
    page().frame(1);
    page().frame(1).setClearCharaPoint(Main::CHARA_NO_GAL);
}

}  // namespace tavro

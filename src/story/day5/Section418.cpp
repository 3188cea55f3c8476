/*
 * Scripts a late message to the gal, who offers to listen.
 */
#include "story/day5/Section418.h"

#include "shell/Main.h"

namespace tavro {

Section418::Section418(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 418) {
    // The talk is selected before the chat opens, so it opens on her messages directly.
    page().frame(1).sleep(0.5).setBGM(17).lime_toTalk(G).lime_open();
    page().frame(4).lime_sendMsgToChara("今天……发生了很多事。", G).sleep(0.3);
    page().frame(5).lime_kidoku(G).sleep(3);
    page().frame(6).lime_getMsg(G, "嗯").sleep(2);
    page().frame(7).lime_getMsg(G, "我听着呢\n慢慢说就好");
    page().frame(7);
    page().frame(7).setClearCharaPoint(Main::CHARA_NO_GAL);
}

}  // namespace tavro

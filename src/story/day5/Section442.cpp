/*
 * The chat is paced by its pauses: 3 after his message is handled, then 6, 4 and 2 between her
 * replies, so they come faster and faster and 15 passes in all.
 */
#include "story/day5/Section442.h"

#include "shell/Main.h"

namespace tavro {

Section442::Section442(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 442) {
    page().frame(1).sleep(0.5).setBGM(8, 1).lime_toTalk(G).lime_open();
    page().frame(2).lime_sendMsgToChara("……能见一面吗？", G).sleep(0.3);
    page().frame(3).lime_kidoku(G).sleep(3);
    page().frame(4).lime_getMsg(G, "诶").sleep(6);
    page().frame(4).lime_getMsg(G, "诶诶？").sleep(4);
    page().frame(4).lime_getMsg(G, "现在？").sleep(2);
    // Her final message has no sleep; the empty page on frame 7 follows it instead.
    page().frame(4).lime_getMsg(G, "……等我十分钟！！");
    page().frame(7);
    page().frame(7).setClearCharaPoint(Main::CHARA_NO_GAL);
}

}  // namespace tavro

/*
 * Builds the lunch exchange as a chain of page() calls: his message goes first, then the read
 * mark, then her reply. The closing page passes CHARA_NO_KANO to setClearCharaPoint.
 */
#include "story/day4/Section301.h"

#include "shell/Main.h"

namespace tavro {

Section301::Section301(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 301) {
    page().frame(1).sleep(0.5).setBGM(1).lime_open().lime_toTalk(K);
    page().frame(1).lime_sendMsgToChara("好啊！在哪里见？", K).sleep(0.5);
    page().frame(2).lime_kidoku(K).sleep(2);
    page().frame(3).lime_getMsg(K, "第二食堂！十二点半见～").sleep(1);
    page().frame(4).serif("她回得很快。看起来心情不错。");
    page().frame(5).setClearCharaPoint(Main::CHARA_NO_KANO);
}

}  // namespace tavro

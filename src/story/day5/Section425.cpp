/*
 * Another chat section with the same frame as Section424: open the talk with G, exchange messages,
 * make the point call, think aloud, then close and fade together.
 */
#include "story/day5/Section425.h"

#include "shell/Main.h"

namespace tavro {

Section425::Section425(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 425) {
    page().frame(1).setBGM(11).lime_toTalk(G).lime_open();
    page().frame(2).lime_sendMsgToChara("你怎么这么关心？", G);
    page().frame(3).lime_sendMsgToChara("……该不会是在担心我吧？", G);
    page().frame(4).lime_kidoku(G).sleep(3);
    page().frame(5).lime_getMsg(G, "才、才不是！");
    // His lone question mark and the sleep(2) after it leave a gap before her outburst.
    page().frame(6).lime_sendMsgToChara("？", G).sleep(2);
    // The \n splits this into two lines of one message, so the goodnight arrives together with the
    // outburst.
    page().frame(7).lime_getMsg(G, "……我只是讨厌说谎的人而已！\n晚安！！");
    page().frame(7).setClearCharaPoint(Main::CHARA_NO_GAL);
    page().frame(8).serif("……她好像生气了。");
    page().frame(8).serif("还是说，是害羞了？");
    page().frame(9).lime_close().fade().setBGM(0, 1);
}

}  // namespace tavro

/*
 * The section is played inside the chat until frame 7, where his own thoughts take over; the chat
 * stays open beneath them and closes with the final fade.
 */
#include "story/day5/Section424.h"

#include "shell/Main.h"

namespace tavro {

Section424::Section424(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 424) {
    page().frame(1).setBGM(11).lime_toTalk(G).lime_open();
    // The message is a bare "yes", so it makes sense just as the answer to a question asked before
    // this section.
    page().frame(2).lime_sendMsgToChara("有。", G);
    page().frame(3).lime_sendMsgToChara("她钱包里掉出来一张礼品店的收据。", G);
    page().frame(4).lime_kidoku(G).sleep(3);
    page().frame(5).lime_getMsg(G, "……果然").sleep(3);
    page().frame(6).lime_getMsg(G, "我看到的那个，大概不是看错了");
    // The point call shares frame 7 with the first thought, straight after her last message.
    page().frame(7).setClearCharaPoint(Main::CHARA_NO_GAL);
    page().frame(7).serif("「果然」……她到底知道些什么？");
    page().frame(8).serif("……我突然有点害怕知道答案。");
    page().frame(9).lime_close().fade().setBGM(0, 1);
}

}  // namespace tavro

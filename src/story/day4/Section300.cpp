/*
 * Opens the fourth day with a sleepless morning, a message of thanks to the new contact and her
 * lively reply. Most of it happens on the phone screen, which is opened, closed and opened again
 * for a second conversation. It ends on the choice of how to answer the lunch invitation.
 */
#include "story/day4/Section300.h"

#include "shell/Main.h"

namespace tavro {

Section300::Section300(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 300) {
    page().frame(1).sleep(0.5).setBGM(1, 1);
    page().frame(1).fade();
    page().frame(2);
    page().frame(3).serif("星期四的早上。");
    page().frame(4).serif("昨晚几乎没怎么睡着。");
    page().frame(4).serif("联谊散场后，那个辣妹说的话一直在耳边打转。");
    page().frame(5);
    // Quotes the last line of section 223 exactly.
    page().frame(5).serif("「——你，其实在怀疑你女朋友吧？」");
    page().frame(6).fade();
    page().frame(7).serif("用冷水洗了把脸，脑子总算清醒了一点。");
    page().frame(8).fade();
    page().frame(9).serif("出门前，我拿起了手机。");
    page().frame(10).serif("通讯录里，多了一个新的名字。");
    page().frame(10).serif("……先跟她道个谢吧。");
    page().frame(11).lime_open();
    page().frame(12).lime_toTalk(G);
    page().frame(13).lime_sendMsgToChara("昨天谢谢你", G).sleep(1);
    page().frame(14).serif("发出去之后，我又有点后悔。太冷淡了吗？");
    page().frame(15).sleep(2);
    page().frame(15).lime_kidoku(G).sleep(2);
    // Replies come after lime_kidoku and are spaced by sleeps of 2, so the chat seems to run in
    // real time.
    page().frame(16).lime_getMsg(G, "早安～！").sleep(2);
    page().frame(17).lime_getMsg(G, "今天要去见女朋友吗？加油哦！").sleep(2);
    page().frame(18).serif("一大早就问得这么直接。");
    page().frame(19).serif(GAL, "有什么事，随时找我商量哦～");
    page().frame(20).lime_sendMsgToChara("嗯，谢谢", G).sleep(2);
    // The phone is put away first, so the next message arrives while it is closed.
    page().frame(20).lime_close().sleep(2);
    page().frame(21).lime_getMsg(K, "早上好！今天中午一起吃饭吧？");
    // Switches to the list before opening, so the phone does not reopen on the earlier chat.
    page().frame(22).lime_toList().lime_open();
    page().frame(22).serif("是她发来的消息。");
    page().frame(22).lime_toTalk(K);
    page().frame(22).serif("……该怎么回她呢？");
    // This question is 0; sections 219 and 224 use 1 and 2.
    page().frame(22).setQuestion(0);
}

}  // namespace tavro

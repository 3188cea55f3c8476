/*
 * Builds the morning of day 7 around a chat: an apology arrives, he opens the app and answers, and
 * they agree to meet at seven. Messages, pauses and his own thoughts take turns page by page, so
 * the page order is the order of the conversation.
 */
#include "story/endings/Section1202.h"

namespace tavro {

// Day 7 opens with its card; the section starts only once the card has closed.
Section1202::Section1202(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 1202) {
    // No frame is set on this page; the first picture comes with the next one.
    page().sleep(0.5).setBGM(0);
    page().frame(1).serif("……现在回想起来，一切都是从那一天开始的。");
    page().frame(1).serif("真相大白的第二天。我比平时醒得早了很多。");
    page().frame(1).fade().setBGM(1, 1);
    page().frame(2).serif("窗外的阳光，有些刺眼。");
    page().frame(3).lime_getMsg(G, "昨天的事，对不起。");
    page().frame(4).serif(P, "……是她？");
    page().frame(5).lime_toList().lime_open();
    page().frame(6);
    page().frame(7).lime_toTalk(G);
    page().frame(8).lime_sendMsgToChara("不用道歉啦，真的。", G);
    page().frame(9).lime_sendMsgToChara("你们都是为了她好，我都能明白的。", G).sleep(0.2);
    // lime_kidoku comes after both of his messages, and the sleep of 2.5 makes the answer take its
    // time.
    page().frame(10).lime_kidoku(G).sleep(2.5);
    page().frame(11).lime_getMsg(G, "可是，我还是想当面向你道个歉。").sleep(2.5);
    page().frame(12).lime_getMsg(G, "今晚七点，我会在那家酒吧等你。就我们两个人，你愿意来吗？");
    page().frame(13).serif("就我们两个人……这几个字，我盯着看了很久。");
    page().frame(14).serif("明明只是道个歉而已。我的心跳却有些乱。");
    page().frame(15).serif("一个星期前，我还根本不认识她。");
    page().frame(16).serif("可现在，我却在期待着见到她。");
    page().frame(17).lime_sendMsgToChara("嗯，我一定会去。", G).sleep(0.2);
    page().frame(18).lime_kidoku(G).sleep(2.5);
    page().frame(19).lime_getMsg(G, "太好了！那我在店里等你哦。这一次，我绝对不会再骗你了。");
    page().frame(20).lime_sendMsgToChara("晚上见。", G);
    page().frame(21).lime_toList().lime_close();
    page().frame(22);
    page().frame(23).fade().setBGM(0, 1);
}

}  // namespace tavro

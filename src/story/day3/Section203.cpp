/*
 * Plays a message exchange in which she says she is eating out with family and dodges his question
 * about where.
 */
#include "story/day3/Section203.h"

namespace tavro {

Section203::Section203(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 203) {
    page().frame(1).sleep(0.5).setBGM(1);
    page().frame(2).serif("我拿起手机，想给她发条消息。");
    // The list is selected before the phone opens, and the talk is entered on the next frame,
    // before the first message is sent.
    page().frame(3).lime_toList().lime_open();
    page().frame(4).lime_toTalk(K);
    page().frame(5).lime_sendMsgToChara("在干嘛呢？", K);
    page().frame(6).sleep(1);
    page().frame(7).serif("消息很快显示了「已读」。").lime_kidoku(K);
    page().frame(8).lime_getMsg(K, "在外面吃饭～").sleep(2);
    page().frame(9).lime_getMsg(K, "和家人一起哦");
    page().frame(10).lime_sendMsgToChara("在哪家店？", K);
    page().frame(11).lime_sendMsgToChara("我也想去吃", K);
    page().frame(12).lime_getMsg(K, "秘密！").sleep(2);
    page().frame(13).lime_getMsg(K, "下次带你去嘛");
    page().frame(14).serif("「和家人一起」……她特意又说了一遍。");
    page().frame(15).lime_getMsg(K, "先不说啦，晚点再聊♪");
    // Leaving reverses the way in: back to the list, then close.
    page().frame(16).serif("聊天就这样结束了。").lime_toList().lime_close();
    page().frame(17).setClearCharaPoint(1);
    page().frame(18).fade();
}

}  // namespace tavro

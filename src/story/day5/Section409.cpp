/*
 * Scripts a chat held behind her back while she washes up, ending on a question.
 */
#include "story/day5/Section409.h"

namespace tavro {

Section409::Section409(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 409) {
    page().frame(1).sleep(0.5).setBGM(11);
    // The calls here name frame 1 throughout, so the order of the statements is the only order the
    // script gives.
    page().frame(1).lime_getMsg(G, "在吗～？");
    page().frame(1).lime_toList().lime_open();
    page().frame(1).serif("她在厨房里洗碗。水声哗哗地响着。");
    page().frame(1).serif("是那个辣妹发来的消息。");
    page().frame(1).lime_toTalk(G);
    page().frame(1).lime_sendMsgToChara("在。怎么了？", G).sleep(0.5);
    page().frame(1).lime_kidoku(G).sleep(3);
    page().frame(1).lime_getMsg(G, "今天见到女朋友了吧？").sleep(3);
    page().frame(1).lime_getMsg(G, "她有没有什么奇怪的地方？");
    page().frame(1).setQuestion(2);
}

}  // namespace tavro

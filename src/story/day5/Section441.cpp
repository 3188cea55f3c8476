/*
 * The section leads up to a choice: her message arrives first, then the chat opens on the list and
 * moves into the talk, and his answer leaves him wondering what to say.
 */
#include "story/day5/Section441.h"

namespace tavro {

Section441::Section441(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 441) {
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(0, 1);
    page().frame(2).lime_getMsg(G, "还没睡吧？\n今天，后来怎么样了？");
    page().frame(3).lime_toList().lime_open().sleep(2);
    page().frame(4).serif("回家之前，我在附近的公园里坐了下来。是辣妹发来的消息。");
    page().frame(5).lime_toTalk(G);
    page().frame(6).lime_sendMsgToChara("……不太好。", G).sleep(0.2);
    page().frame(7).lime_kidoku(G).sleep(0.1);
    page().frame(7).serif(P, "（……接下来，该怎么跟她说呢。）");
    // The question comes last, on the same frame as the thought that introduces it.
    page().frame(7).setQuestion(3);
}

}  // namespace tavro

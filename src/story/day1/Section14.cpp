/*
 * Leads from his question about the message, through her frozen smile and excuse, to limit
 * question 0 on frame 5.
 */
#include "story/day1/Section14.h"

namespace tavro {

Section14::Section14(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 14) {
    page().frame(1).sleep(0.5).setBGM(10);
    page().frame(2).serif(P, "等一下。刚才那条消息，是谁发来的？");
    page().frame(3).serif("她的脚步停住了。");
    page().frame(3).serif("路灯下，她的笑容一瞬间僵在了脸上。");
    page().frame(4).serif(KANO, "你是说学长？我们只是在聊社团的事啦。");
    page().frame(5).setLimitQ(0);
}

}  // namespace tavro

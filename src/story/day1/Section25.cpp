/*
 * Asks her in chat K who she was with, and gets no reply.
 */
#include "story/day1/Section25.h"

namespace tavro {

Section25::Section25(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 25) {
    page().frame(1).lime_toTalk(K).lime_open().sleep(1).setBGM(11);
    // Sent while the chat opened above is still up; the next page closes it.
    page().frame(1).lime_sendMsgToChara("和谁一起去的？", K);
    page().frame(1).serif("消息很快就显示了「已读」，却迟迟没有回复。").lime_close().setBGM(0, 1);
    page().frame(1).serif("我盯着天花板，很久都没有睡着。");
    page().frame(1).setClearCharaPoint(1);
    page().frame(1).fade().setBGM(0);
}

}  // namespace tavro

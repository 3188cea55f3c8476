/*
 * Raises the pressure with a thud from inside the room while she blocks the door, then asks the
 * last of the three questions.
 */
#include "story/day3/Section214.h"

namespace tavro {

Section214::Section214(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 214) {
    page().frame(1).sleep(0.5).setBGM(10);
    page().frame(2).serif(KANO, "没有人！房间里就我一个！");
    // Section 216 explains this thud as the cat jumping down, so the two must agree.
    page().frame(3).serif("「咚」的一声，房间里有什么东西掉了下来。").setPlaySE("SE_DON1");
    page().frame(4).serif(KANO, "那、那是……");
    page().frame(5).serif(P, "让我进去看看。");
    page().frame(6).serif(KANO, "不行！房间现在很乱……");
    page().frame(7).serif("她死死地挡在门口。");
    page().frame(8).setLimitQ(2);
}

}  // namespace tavro

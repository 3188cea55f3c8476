/*
 * Moves from the end of the party to her return to his side, then stops at a choice about the
 * message he saw.
 */
#include "story/day1/Section5.h"

namespace tavro {

Section5::Section5(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 5) {
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(3, 1);
    page().frame(1).fade();
    page().frame(2).serif("聚会散场时，已经是晚上十点多了。");
    page().frame(2).serif("大家三三两两地往车站走去。");
    page().frame(3).serif("她站在店门口，和学长说着什么。");
    page().frame(4).serif("隔着人群，我什么也听不清。");
    page().frame(5).serif("只看见学长伸手，拍了拍她的头。");
    page().frame(6).fade().setPlaySE("SE_SLIDE_DOOR").setBGM(0, 1);
    page().frame(7).serif("她小跑着回到了我身边。");
    page().frame(9).serif(KANO, "久等啦！我们回去吧？");
    page().frame(10).fade().setBGM(11, 1);
    page().frame(11);
    page().frame(12).serif("……刚才那条消息，到底是谁发来的？");
    // The options read as asking right now and going home for today; both rest on the phone
    // message from Section4.
    page().frame(13).setTp("", "现在就问个清楚", "今天先回家吧");
    page().frame(13).fade();
}

}  // namespace tavro

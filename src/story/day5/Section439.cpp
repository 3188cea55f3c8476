/*
 * Mostly narration, this bridges the breakup and the farewell: the bad-end route flag stays set,
 * and the scene fades just as her hand opens, leaving the box for the next section.
 */
#include "story/day5/Section439.h"

namespace tavro {

Section439::Section439(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 439) {
    badEndRootFlg = 1;
    // Section440 asks for the same BGM with the same arguments on its opening frame.
    page().frame(1).sleep(0.5).setBGM(4, 1);
    page().frame(2).serif("她的眼泪，一滴一滴地落在地上。");
    page().frame(3).serif("周围的行人，纷纷向我们投来视线。");
    page().frame(4).serif(P, "……别哭了。");
    page().frame(5).serif(KANO, "是谁害我哭的啊……");
    page().frame(6).serif("我伸出手，却被她轻轻推开了。");
    page().frame(7).serif(KANO, "不要碰我。");
    page().frame(8).serif(P, "……对不起。");
    page().frame(9).serif("说出口的道歉，轻得连我自己都听不见。");
    page().frame(10).serif(KANO, "……已经太晚了。");
    page().frame(11).serif("她擦了擦眼睛，看着手里的那个小盒子。");
    page().frame(12).serif(P, "那是……");
    page().frame(13).serif("她把盒子紧紧握在手里，握得指节发白。");
    page().frame(14).serif("然后，她松开了手。");
    page().frame(15).fade();
}

}  // namespace tavro

/*
 * Turns his questions about her job into a quarrel; she storms out, and a private thought admits
 * she nearly gave herself away.
 */
#include "story/day2/Section106.h"

namespace tavro {

Section106::Section106(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 106) {
    page().frame(1).sleep(0.5).setBGM(9, 1);
    page().frame(2).serif(P, "什么店？");
    page().frame(3).serif(KANO, "……就是普通的店啦。");
    page().frame(4).serif(KANO, "你问这么多干嘛？");
    page().frame(5).serif(P, "问问都不行吗？");
    page().frame(7);
    page().frame(7).serif(KANO, "……你是不是在怀疑我？").setPlaySE("SE_GIWAKU2");
    page().frame(8).serif("她的语气一下子冷了下来。");
    page().frame(9).serif("我什么也说不出口。");
    page().frame(10).serif("她抓起包，头也不回地出了门。");
    // Door opening, door closing and running come one to a page, in the same order as in
    // Section105. Swapping them would have someone running before the door has shut.
    page().frame(10).fade().setPlaySE("SE_DOOR_OPEN");
    page().frame(11).setPlaySE("SE_DOOR_CLOSE");
    page().frame(12).fade().setPlaySE("SE_DASH0").setBGM(0, 1);
    page().frame(13).serif(KANO, "（……差一点就露馅了。）");
    page().frame(14).fade();
    page().frame(15).setClearCharaPoint(1);
    page().frame(16).fade();
}

}  // namespace tavro

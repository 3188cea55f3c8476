/*
 * Builds the cafe scene in three stretches: arrival under track 15, silence once the door bell
 * rings, then track 11 from the moment he sees who sits by the window.
 */
#include "story/day6/Section531.h"

namespace tavro {

Section531::Section531(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 531) {
    // A speaker label for a man with no constant of his own here; serif takes it where GAL or KANO
    // would go.
    const std::string man = "[男人]";
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(15);
    page().frame(1);
    page().frame(1).fade();
    page().frame(2).serif(GAL, "就是这里！");
    page().frame(3).serif("小路尽头，有一家安静的咖啡店。");
    page().frame(4).serif(P, "……看起来挺贵的。");
    page().frame(5).serif(GAL, "放心啦，今天姐姐请客～");
    page().frame(6).serif(P, "你比我小吧。");
    // The bell cuts the music dead: the room inside is quiet.
    page().frame(7).setPlaySE("SE_BELL_DOOR").setBGM(0).fade();
    page().frame(8).serif(GAL, "……咦？");
    page().frame(10).serif("她忽然拉住了我的袖子。");
    page().frame(12).serif(KANO, "……谢谢你今天陪我来。");
    page().frame(13).serif(man, "不客气。他一定会喜欢的。");
    page().frame(14).serif(KANO, "嗯……希望他会高兴。");
    // Music returns only here, so the voices on frames 12 to 14 are heard before he sees whose
    // they are.
    page().frame(15).serif("靠窗的位置上，坐着她。还有一个我从没见过的男人。").setBGM(11);
    page().frame(16).serif(P, "……怎么会……");
    page().frame(17).serif(GAL, "嘘！过来这边！");
    page().frame(18).serif("她把我拉进了角落的座位。");
    page().frame(19).serif(GAL, "……那就是你女朋友吧。");
    page().frame(20).serif(P, "……嗯。");
    page().frame(21).serif(GAL, "那个男的，你认识吗？");
    page().frame(22).serif(P, "……不认识。");
    page().frame(24).serif("她说过，今天是和朋友在逛街。");
    page().frame(24).fade();
}

}  // namespace tavro

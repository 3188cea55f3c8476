/*
 * Plays the lonely walk home and the silent phone between two fades, with music argument 17 set on
 * the first and 0 on the last.
 */
#include "story/day4/Section319.h"

namespace tavro {

Section319::Section319(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 319) {
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(2).fade().setBGM(17, 1);
    page().frame(4).serif("我一个人走在回家的路上。");
    page().frame(6).serif("她现在，大概正和学长在一起吧。");
    page().frame(8).serif("越想，胸口就越闷。");
    page().frame(9).serif("回到家，我一头倒在了床上。");
    page().frame(11).serif("手机一直安安静静的。");
    page().frame(12).serif("……什么都不想去想了。");
    page().frame(13).fade().setBGM(0, 1);
}

}  // namespace tavro

/*
 * Follows the pair to the gate, turns on the hand that grabs his wrist, and ends in a choice
 * between asking about the senior and making an excuse. Section316 opens on the first answer and
 * Section317 on the second.
 */
#include "story/day4/Section315.h"

namespace tavro {

Section315::Section315(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 315) {
    page().frame(1).sleep(0.5).setBGM(2);
    page().frame(2).serif("我和他们保持着距离，跟在后面。");
    page().frame(4).serif("两个人在校门口停下了脚步。");
    page().frame(6).serif("学长对她说了些什么，她笑着点了点头。").setBGM(0, 1);
    page().frame(7).serif("然后，学长一个人朝车站走去了。");
    page().frame(8).serif("——突然，有人从背后抓住了我的手腕。").setPlaySE("SE_CATCH");
    page().frame(9).serif(P, "哇！");
    page().frame(10).serif("回头一看，是她。");
    page().frame(10).serif(KANO, "你在这里干什么呀？");
    // Argument 11 comes in with her accusation, not with the grab; the pages since frame 6 leave
    // the music alone.
    page().frame(11).serif(KANO, "……你该不会，是在跟踪我吧？").setBGM(11, 1);
    page().frame(12).serif(P, "不、不是！我只是碰巧……");
    page().frame(13).serif("她眯起眼睛，直直地看着我。");
    page().frame(14).serif(KANO, "碰巧？");
    page().frame(15).serif("那双眼睛里，好像藏着什么。");
    page().frame(16).serif("……该怎么回答她？");
    page().frame(17).setTp("", "问她学长的事", "随便找个借口");
}

}  // namespace tavro

/*
 * Opens the pursuit through the shopping street and brings in a stranger's taunt that makes him
 * hesitate before a choice.
 */
#include "story/day2/Section107.h"

namespace tavro {

Section107::Section107(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 107) {
    page().frame(1).setFakeLoad();
    page().frame(1).fade().setBGM(2, 1);
    page().frame(2);
    page().frame(2).fade();
    page().frame(3).sleep(0.3);
    page().frame(3).fade().setBGM(6, 1);
    page().frame(4).serif("周六的商店街，人来人往。");
    page().frame(5).serif("我隔着二十米，远远地跟在她身后。");
    page().frame(9).serif("她在一家花店前停下，看了看手机。");
    page().frame(9).serif("然后加快了脚步。");
    page().frame(7).serif("拐过街角时，她回头看了一眼。");
    page().frame(8).serif("[发传单的人]", "这位先生，您一直跟着那位小姐……不会是跟踪狂吧？").setPlaySE("SE_GIWAKU2");
    page().frame(9).serif("……被人这么一说，我的脚步也迟疑了。");
    // The first option gives up and goes home, the second keeps following; the scenes in
    // Section108 and Section109 match those two decisions.
    page().frame(9).setTp("", "算了，回家吧", "继续跟上去");
}

}  // namespace tavro

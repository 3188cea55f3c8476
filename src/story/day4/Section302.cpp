/*
 * Scripts her two messages, his muttered reaction and his exit, closing the chat on the same page
 * as the line about pocketing the phone.
 */
#include "story/day4/Section302.h"

namespace tavro {

Section302::Section302(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 302) {
    page().frame(1).sleep(0.5).setBGM(1).lime_open().lime_toTalk(K);
    page().frame(1).lime_getMsg(K, "对了，今天放学后我要去社团一趟").sleep(2);
    page().frame(2).lime_getMsg(K, "要帮学长的忙～先说一声哦").sleep(2);
    page().frame(3).serif("……又是学长。");
    page().frame(4).serif("我把手机塞进口袋，出了门。").lime_close();
    // Door, steps and door again each take a page with its own sleep(1), which spaces the three
    // sounds out.
    page().frame(6).fade().sleep(1).setPlaySE("SE_DOOR_OPEN");
    page().frame(7).sleep(1).setPlaySE("SE_WALK_M");
    page().frame(7).sleep(1).setPlaySE("SE_DOOR_CLOSE");
}

}  // namespace tavro

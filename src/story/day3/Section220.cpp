/*
 * Plays the polite greeting, which she laughs at but likes.
 */
#include "story/day3/Section220.h"

namespace tavro {

Section220::Section220(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 220) {
    page().frame(1).sleep(0.5).setBGM(3);
    page().frame(1).serif(P, "你好，初次见面。");
    page().frame(2).serif(GAL, "噗，好正经！");
    page().frame(2).serif(GAL, "不过我不讨厌哦，这种认真的人。");
    page().frame(3);
    page().frame(4).serif(P, "……谢谢。");
    page().frame(5).serif("她笑嘻嘻地给我倒满了酒。");
    // The same value, 2, is passed in sections 221 and 222, so the three greetings do not differ
    // in it.
    page().frame(6).setClearCharaPoint(2);
    page().frame(7).serif("不知为什么，我的心跳有点快。");
    page().frame(9).serif("……大概是喝多了吧。");
}

}  // namespace tavro

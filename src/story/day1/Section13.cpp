/*
 * Follows him home alone over frames 1 to 9 and sets chapEndFlg.
 */
#include "story/day1/Section13.h"

namespace tavro {

Section13::Section13(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 13) {
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(2).serif(P, "抱歉，我突然有点累。今天就先回去了。");
    page().frame(3).serif(P, "你路上小心。").setBGM(17, 1);
    page().frame(4).serif("我一个人走回了家。");
    page().frame(5).serif("夜风很冷，口袋里的手机一直没有响。");
    page().frame(6).serif("她今晚，又会给谁发消息呢。");
    page().frame(6).fade();
    page().frame(7).serif("回到房间，我一头倒在了床上。");
    page().frame(7).fade().setBGM(0, 1);
    page().frame(8);
    // The unknown speaker's tag is written out here because StorySection names just his, the
    // girlfriend's and the gal's.
    page().frame(8).serif("[？？？]", "……你，真的什么都不知道吗？");
    page().frame(9);
    chapEndFlg = 1;
}

}  // namespace tavro

/*
 * Plays the teasing greeting, which breaks the ice at once.
 */
#include "story/day3/Section221.h"

namespace tavro {

Section221::Section221(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 221) {
    page().frame(1).sleep(0.5).setBGM(3);
    page().frame(2).serif(P, "你迟到了哦。");
    page().frame(3).serif(GAL, "诶～第一句话就是说教？你是老师吗？");
    page().frame(4).serif(P, "……只是陈述事实。");
    page().frame(5).serif("她哈哈大笑，拍了拍我的肩膀。");
    page().frame(6).serif("好像一下子就和我熟了起来。");
    // Shares frame 6 with the last line, whereas section 220 gives this call a frame of its own.
    page().frame(6).setClearCharaPoint(2);
}

}  // namespace tavro

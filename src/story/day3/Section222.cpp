/*
 * Plays the wordless greeting, which she takes as a challenge.
 */
#include "story/day3/Section222.h"

namespace tavro {

Section222::Section222(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 222) {
    page().frame(1).sleep(0.5).setBGM(3);
    page().frame(2).serif("我只是点了点头。");
    page().frame(3).serif(P, "……");
    page().frame(4).serif(GAL, "哇，好冷淡！");
    page().frame(5).serif(GAL, "没关系，我会让你开口的～");
    page().frame(6).serif("她把椅子往前挪了挪。");
    page().frame(7).serif("……麻烦的人来了。");
    // Passes 2 even though he brushes her off, so coldness costs nothing against the other two
    // greetings.
    page().frame(7).setClearCharaPoint(2);
}

}  // namespace tavro

/*
 * Plays the answer in which he brushes her off. The last page shares frame 5 with her closing line
 * and passes CHARA_NO_GAL to setClearCharaPoint.
 */
#include "story/day4/Section308.h"

#include "shell/Main.h"

namespace tavro {

Section308::Section308(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 308) {
    page().frame(1).sleep(0.5).setBGM(8);
    page().frame(2).serif(P, "……没什么。");
    page().frame(3).serif(GAL, "骗人。脸上都写着呢。");
    page().frame(4).serif(P, "真的没什么。");
    page().frame(5).serif(GAL, "好吧好吧～那我就不问啦。吃面吃面！");
    page().frame(5).setClearCharaPoint(Main::CHARA_NO_GAL);
}

}  // namespace tavro

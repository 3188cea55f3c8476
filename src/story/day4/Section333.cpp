/*
 * Scripts his confession that he followed her today, with the gal's kind replies, and ends by
 * calling setClearCharaPoint for the gal on frame 5.
 */
#include "story/day4/Section333.h"

#include "shell/Main.h"

namespace tavro {

Section333::Section333(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 333) {
    page().frame(1).sleep(0.5).setBGM(8);
    page().frame(2).serif(P, "其实……今天，我一直在跟着她。");
    page().frame(3).serif(GAL, "嗯嗯，然后呢？");
    page().frame(4).serif(P, "……就是这样。我是不是很差劲？");
    page().frame(5).serif(GAL, "才不是呢。能说出来，就已经很了不起了。");
    page().frame(5).setClearCharaPoint(Main::CHARA_NO_GAL);
}

}  // namespace tavro

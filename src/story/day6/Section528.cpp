/*
 * Builds the scene where he takes her at her word: talk over crepes under track 20, then a last
 * page with no text that settles the gal's points.
 */
#include "story/day6/Section528.h"

#include "shell/Main.h"

namespace tavro {

Section528::Section528(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 528) {
    page().frame(1).sleep(0.5).setBGM(20);
    page().frame(2).serif(P, "……我相信她。");
    page().frame(3).serif(GAL, "真的？");
    page().frame(4).serif(P, "嗯。她说是和朋友，那就是和朋友。");
    page().frame(5).serif("我咬了一口可丽饼。");
    page().frame(6).serif("甜得有点发腻。");
    page().frame(7).serif("她看了我一会儿，什么也没说。");
    page().frame(8).serif(GAL, "……嘛，算了。先把可丽饼吃完吧。");
    page().frame(9).setClearCharaPoint(Main::CHARA_NO_GAL);
}

}  // namespace tavro

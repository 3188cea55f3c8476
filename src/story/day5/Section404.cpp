/*
 * Scripts the moment he catches her going the wrong way and she invents an errand.
 */
#include "story/day5/Section404.h"

namespace tavro {

Section404::Section404(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 404) {
    page().frame(1).sleep(0.5).setBGM(17);
    page().frame(1);
    page().frame(1).serif("她的背影消失在人群里之前，我看见她拐向了另一个方向。").setBGM(0, 1);
    page().frame(2).setPlaySE("SE_GIWAKU2");
    // Track 7 covers just his shout and her fright; track 17 returns with her excuse on frame 6.
    page().frame(3).serif(P, "喂！等一下！").setBGM(7);
    page().frame(4).serif("她吓了一跳，回过头来。");
    page().frame(5).serif(P, "车站不是在那边吗？");
    page().frame(6).serif(KANO, "……我、我先去便利店买点东西嘛！").setBGM(17, 1);
    page().frame(8).serif(KANO, "你也一起来吧？我请你喝饮料。");
}

}  // namespace tavro

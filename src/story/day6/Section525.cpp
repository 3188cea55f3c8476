/*
 * Links the karaoke place to the square, closing on a fade that Section526 picks up with
 * setFakeLoad.
 */
#include "story/day6/Section525.h"

namespace tavro {

Section525::Section525(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 525) {
    page().frame(1).sleep(0.5).setBGM(0, 1);
    page().frame(2).serif("走出店门，天已经快黑了。");
    page().frame(3).serif(GAL, "呐，最后再陪我去一个地方吧。");
    page().frame(4).serif("她拉着我，走向了车站前的广场。").setBGM(15);
    page().frame(5).serif(P, "……还要去哪啊。");
    page().frame(6).fade();
}

}  // namespace tavro

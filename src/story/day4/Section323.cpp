/*
 * Sets up the club room with a single line: the senior has left and the two are alone.
 */
#include "story/day4/Section323.h"

namespace tavro {

Section323::Section323(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 323) {
    page().frame(1).sleep(0.5).setBGM(10);
    page().frame(1).setFakeLoad();
    page().frame(3).fade();
    page().frame(4);
    page().frame(5).serif("学长先走了。活动室里，只剩下我和她两个人。");
}

}  // namespace tavro

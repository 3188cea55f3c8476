/*
 * Plays a short straight scene in which he talks himself out of worrying, with no choice.
 */
#include "story/day3/Section209.h"

namespace tavro {

Section209::Section209(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 209) {
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(2).serif("算了。她大概是在洗澡吧。");
    page().frame(3).serif("我深吸一口气，回到了包间里。");
    page().frame(4).fade();
}

}  // namespace tavro

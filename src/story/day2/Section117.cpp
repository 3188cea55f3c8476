/*
 * Plays out the stop at the corner: narration on frames 2 to 4, then a fade on frame 5.
 */
#include "story/day2/Section117.h"

namespace tavro {

Section117::Section117(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 117) {
    page().frame(1).sleep(0.5).setBGM(12, 1);
    page().frame(2).serif("我在路口停下了脚步。");
    page().frame(3).serif("小路的尽头，亮着一盏昏黄的灯。");
    page().frame(4).serif("我不知道那里有什么。也不想知道了。");
    page().frame(5);
    page().frame(5).fade();
}

}  // namespace tavro

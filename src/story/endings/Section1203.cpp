/*
 * Queues his evening walk to the bar, then, after a fade, hands the scene to the girlfriend, who
 * spots him.
 */
#include "story/endings/Section1203.h"

namespace tavro {

Section1203::Section1203(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 1203) {
    page().setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(1);
    page().frame(1).fade().setBGM(3, 1);
    page().frame(2).serif("傍晚。我一个人走在去酒吧的路上。");
    page().frame(3).serif("她那边，我只说了今晚要和朋友见面。");
    page().frame(4).serif("……这不算说谎吧。我在心里对自己说。");
    page().frame(5);
    page().frame(6).serif("街边的霓虹灯，一盏一盏地亮了起来。").setPlaySE("SE_WALK_M");
    page().frame(7).fade().setBGM(0, 1);
    // His excuse about meeting a friend must come earlier in the narration, because her doubt here
    // rests on it.
    page().frame(8).serif(KANO, "……咦？那不是他吗？").setPlaySE("SE_GIWAKU2");
    page().frame(9).serif(KANO, "说是和朋友见面……可这边，明明是那家酒吧的方向。");
    page().frame(10).fade().setPlaySE("SE_DASH0").setBGM(0, 1);
}

}  // namespace tavro

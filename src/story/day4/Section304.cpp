/*
 * Plays his shout, her cheerful explanation and the bell in order, with the dash sound on the page
 * whose line has him running back to class.
 */
#include "story/day4/Section304.h"

namespace tavro {

Section304::Section304(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 304) {
    page().frame(1).sleep(0.5).setBGM(2);
    page().frame(2).serif(P, "……喂！");
    page().frame(3).serif(KANO, "啊，是你呀！我和学长去买社团要用的东西～");
    page().frame(4).serif("她冲我挥了挥手，和学长一起出了校门。");
    page().frame(5).serif("……上课铃响了。我转身跑回了教室。").setPlaySE("SE_DASH0");
    page().frame(6).fade();
}

}  // namespace tavro

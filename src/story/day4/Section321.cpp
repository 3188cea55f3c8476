/*
 * Tells his run through sound and timing instead of text, then lets him question himself at the
 * riverbank.
 */
#include "story/day4/Section321.h"

namespace tavro {

Section321::Section321(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 321) {
    page().frame(1).sleep(0.5).setBGM(10);
    page().frame(2).serif("……不行。我不能再这样怀疑她了。");
    page().frame(3).setPlaySE("SE_DOOR_OPEN_LAUGH");
    // Four fades with SE_DASH1 alternate with pages that sleep 2, 2, 2 and then 4; the long one
    // also changes the music, before SE_DASH0 ends the run.
    page().frame(4).fade().setPlaySE("SE_DASH1");
    page().frame(5).sleep(2);
    page().frame(6).fade().setPlaySE("SE_DASH1");
    page().frame(7).sleep(2);
    page().frame(8).fade().setPlaySE("SE_DASH1");
    page().frame(9).sleep(2);
    page().frame(10).fade().setPlaySE("SE_DASH1");
    page().frame(11).sleep(4).setBGM(0, 1);
    page().frame(11).fade().setPlaySE("SE_DASH0");
    page().frame(13).serif("不知不觉，我已经跑到了河堤边。");
    page().frame(14).serif("我到底在逃避什么呢。");
    page().frame(15).serif("是她？还是我自己？");
    page().frame(16).serif("夕阳把河面染成了一片橘红。");
    page().frame(17).fade();
}

}  // namespace tavro

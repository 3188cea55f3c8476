/*
 * Plays the outcome where he gives up and goes, taking the laugh behind the door with him on the
 * train back to the party.
 */
#include "story/day3/Section215.h"

namespace tavro {

Section215::Section215(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 215) {
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(2).serif(P, "……我先回去了。").setBGM(17);
    page().frame(3).serif(KANO, "……嗯。对不起。");
    page().frame(4).fade().setPlaySE("SE_DOOR_CLOSE_LAUGH");
    // Frame 5 is skipped here; each page names its own frame, so gaps are harmless to the order of
    // the pages.
    page().frame(6).serif(P, "……刚才门后面，是不是有笑声？");
    page().frame(7).serif("我没有勇气推开那扇门。");
    page().frame(8).serif("回程的电车上，我一直看着窗外。");
    page().frame(9).fade().setBGM(3, 1);
    page().frame(10);
    page().frame(11).serif(P, "……我回来了。");
    page().frame(12).serif("[社员阿杰]", "哟，你跑哪去了？大家都在等你呢！");
    page().frame(13).serif(P, "抱歉，有点事。");
    page().frame(14).serif("我勉强挤出一个笑容，回到了座位上。\n");
    page().frame(15).fade();
}

}  // namespace tavro

/*
 * A scene told by narration alone, in two halves around a fade: the wait under a dark window, then
 * the door opening.
 */
#include "story/day5/Section426.h"

namespace tavro {

Section426::Section426(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 426) {
    page().frame(1).sleep(0.5).setBGM(18);
    page().frame(2).serif("我在公寓对面的自动贩卖机旁停下了脚步。");
    page().frame(3).serif("买了一罐热咖啡，握在手里。");
    page().frame(4).serif("十分钟。二十分钟。");
    page().frame(5).serif("她的窗户，一直是暗的。");
    page().frame(6).fade().setBGM(0, 1);
    // A page with no text follows the fade, which marks the passing of time before he speaks
    // again.
    page().frame(7);
    page().frame(8).serif("……我到底在干什么。");
    page().frame(9).serif("咖啡早就凉了。就在我准备回去的时候——");
    page().frame(10).serif("公寓楼的大门，悄无声息地开了。");
    page().frame(11).serif("走出来的，是换了一身衣服、化好了妆的她。").setPlaySE("SE_GIWAKU2");
    // The fade has its own chain on frame 11, so it follows the last sentence instead of running
    // with it.
    page().frame(11).fade();
}

}  // namespace tavro

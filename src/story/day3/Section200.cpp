/*
 * Opens day 3 on a free Wednesday afternoon and ends on setQuestion(0); sections 201 to 203 each
 * show a different way to spend it.
 */
#include "story/day3/Section200.h"

namespace tavro {

Section200::Section200(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 200) {
    page().frame(1).sleep(0.5).setBGM(1, 1);
    page().frame(2).serif("星期三。下午没课，难得什么安排都没有。");
    page().frame(3).serif("她说今天要和家人出门，不能见面。");
    page().frame(4).serif("……昨天的事，我到现在还没想明白。");
    page().frame(9).serif("窗外阳光正好。");
    page().frame(10).sleep(0.5);
    page().frame(11).serif("这个下午，该怎么过呢？");
    page().frame(12).setQuestion(0);
}

}  // namespace tavro

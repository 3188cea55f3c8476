/*
 * Scripts the way home with fades in place of words, and ends with him staring at his phone.
 */
#include "story/day5/Section415.h"

namespace tavro {

Section415::Section415(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 415) {
    page().frame(1).sleep(0.5).setBGM(18);
    page().frame(2).serif("我转身离开了她的公寓。");
    page().frame(3).fade();
    page().frame(3);
    page().frame(3).fade();
    page().frame(3);
    page().frame(4).fade();
    page().frame(5);
    page().frame(5).serif("回到家，我坐在床上，盯着手机看了很久。");
    page().frame(6).setBGM(0, 1);
}

}  // namespace tavro

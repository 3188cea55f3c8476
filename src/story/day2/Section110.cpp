/*
 * Brings her to a window seat in a cafe and stops at a choice between waiting outside and going
 * in.
 */
#include "story/day2/Section110.h"

namespace tavro {

Section110::Section110(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 110) {
    page().frame(1).sleep(0.5).setBGM(6);
    page().frame(2).fade().setPlaySE("SE_SLIDE_DOOR");
    page().frame(3).serif("她走进了车站旁的一家咖啡店。");
    page().frame(3);
    page().frame(6).serif("透过玻璃窗，能看到她在靠窗的位子上坐了下来。");
    page().frame(7).setTp("", "在外面等她出来", "推门进去");
}

}  // namespace tavro

/*
 * Takes him through the cafe door only to find her window seat empty, then fades out.
 */
#include "story/day2/Section111.h"

namespace tavro {

Section111::Section111(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 111) {
    page().frame(1).sleep(0.5).setBGM(6);
    page().frame(2).serif("我深吸一口气，推开了咖啡店的门。");
    page().frame(3).serif("可靠窗的位子上，已经没有她的身影了。");
    page().frame(5).fade().setPlaySE("SE_SLIDE_DOOR");
}

}  // namespace tavro

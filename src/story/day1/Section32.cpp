/*
 * Puts her to bed and leaves her half-asleep thanks as the only spoken line; the chapter isn't
 * ended here.
 */
#include "story/day1/Section32.h"

namespace tavro {

Section32::Section32(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 32) {
    page().frame(1).sleep(0.5).setBGM(4);
    page().frame(3).fade();
    page().frame(4).serif("我给她盖好被子，在床边坐了下来。");
    page().frame(5).serif(KANO, "……谢谢你……一直都在。");
    page().frame(6).serif("是梦话吗？我不知道。");
    page().frame(6).setClearCharaPoint(1);
}

}  // namespace tavro

/*
 * Closes the chat without sending anything, then calls setClearCharaPoint(1) before the fade.
 */
#include "story/day1/Section23.h"

namespace tavro {

Section23::Section23(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 23) {
    page().frame(1).serif("我把手机屏幕朝下，扣在了枕头边。").lime_close().setBGM(17);
    page().frame(1).setClearCharaPoint(1);
    page().frame(1).fade().setBGM(0, 1);
}

}  // namespace tavro

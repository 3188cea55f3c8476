/*
 * Turns his jealousy into a joke that makes her laugh, though the narration keeps the doubt alive.
 * setClearCharaPoint(1) has a page of its own before the fade.
 */
#include "story/day1/Section28.h"

namespace tavro {

Section28::Section28(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 28) {
    page().frame(1).sleep(0.5).setBGM(4);
    page().frame(1).serif(P, "是啊，都快酸死了。");
    page().frame(2).serif(KANO, "噗，你干嘛说得那么理直气壮啊。");
    page().frame(3).serif(P, "因为是真的。");
    page().frame(4).serif(KANO, "……笨蛋。");
    page().frame(5).serif(P, "走吧。");
    page().frame(6).serif("她笑得弯下了腰。");
    page().frame(7).serif("就好像刚才的事，从来没有发生过一样。");
    page().frame(8).setClearCharaPoint(1);
    page().frame(9).fade();
}

}  // namespace tavro

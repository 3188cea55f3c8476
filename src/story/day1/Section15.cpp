/*
 * Confronts her with the heart saved as the man's contact name, then sets limit question 1,
 * following section 14's 0.
 */
#include "story/day1/Section15.h"

namespace tavro {

Section15::Section15(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 15) {
    page().frame(1).sleep(0.5).setBGM(10);
    page().frame(1);
    page().frame(2).serif(P, "我看到了。他在你手机里的备注，是一颗爱心。");
    page().frame(3).serif(KANO, "那、那是他自己改的啦！上次借我手机的时候……");
    page().frame(4).serif(KANO, "你……是在怀疑我吗？");
    page().frame(5).setLimitQ(1);
}

}  // namespace tavro

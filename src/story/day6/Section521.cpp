/*
 * Scripts her leaving the karaoke room and ends on question 4, answered by Sections 522, 523 and
 * 524.
 */
#include "story/day6/Section521.h"

namespace tavro {

Section521::Section521(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 521) {
    page().frame(1).sleep(0.5).setBGM(11, 1);
    page().frame(2);
    page().frame(3).serif(GAL, "……我去一下洗手间。");
    // Three sleeps of 0.7 make a wordless wait of 2.1.
    page().frame(4).sleep(0.7).setPlaySE("SE_DOOR_CLOSE");
    page().frame(5).sleep(0.7);
    page().frame(6).sleep(0.7);
    page().frame(7);
    page().frame(7).serif("她走了很久，一直没有回来。");
    page().frame(8).setQuestion(4);
}

}  // namespace tavro

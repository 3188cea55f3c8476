/*
 * The confrontation begins here, and the section ends on a demand instead of a fade, handing over
 * to setLimitQ.
 */
#include "story/day5/Section428.h"

namespace tavro {

Section428::Section428(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 428) {
    page().frame(1).sleep(0.5).setBGM(13);
    page().frame(2).serif("我从柱子后面走了出来。");
    page().frame(3).serif(KANO, "……诶？");
    page().frame(4).serif("她手里的小盒子，差点掉在地上。");
    page().frame(5).serif(P, "刚才那个男人，是谁？");
    page().frame(6).serif(KANO, "你……跟踪我？");
    page().frame(7).serif("她的脸一下子变得惨白。");
    page().frame(8).serif(P, "回答我。");
    // The arguments run in step with the sections: 428 passes 0, 430 passes 1, 432 passes 2, 434
    // passes 3 and 436 passes 4.
    page().frame(8).setLimitQ(0);
}

}  // namespace tavro

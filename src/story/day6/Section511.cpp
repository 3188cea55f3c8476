/*
 * Sets up question 2, answered by Sections 512, 513 and 515.
 */
#include "story/day6/Section511.h"

namespace tavro {

Section511::Section511(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 511) {
    page().frame(1).sleep(0.5).setBGM(20);
    page().frame(2).serif(GAL, "呐，今天跟我出来，开心吗？");
    page().frame(3).serif(P, "……怎么突然问这个？");
    // Frame 3 is kept from his line.
    page().frame(3).setQuestion(2);
}

}  // namespace tavro

/*
 * Ends the quarrel with his apology and an offer to see her home, setting no further question.
 */
#include "story/day1/Section18.h"

namespace tavro {

Section18::Section18(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 18) {
    page().frame(1).sleep(0.5).setBGM(3, 1);
    page().frame(2).serif(KANO, "……我好累。我们别吵了，好不好？");
    page().frame(2).serif(P, "……嗯。是我不好。");
    page().frame(3).serif(P, "我送你回去吧。");
}

}  // namespace tavro

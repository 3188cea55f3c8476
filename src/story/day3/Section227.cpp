/*
 * Plays the unkind answer, which she throws back by quoting his own words.
 */
#include "story/day3/Section227.h"

namespace tavro {

Section227::Section227(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 227) {
    page().frame(1).sleep(0.5).setBGM(4);
    page().frame(2).serif(P, "……有点吵。我不太擅长应付那种人。");
    page().frame(3).serif(GAL, "哦～是吗？「那种人」？").setBGM(0);
    // Section 225 has no vibration, as he does not react there.
    page().frame(4).serif(P, "你、你什么时候在后面的？！").setVib(3, 0.4);
    page().frame(5).fade();
}

}  // namespace tavro

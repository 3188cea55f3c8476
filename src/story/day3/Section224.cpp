/*
 * Sets the walk to the station and goes almost straight to a question.
 */
#include "story/day3/Section224.h"

namespace tavro {

Section224::Section224(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 224) {
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(1).setBGM(4, 1).fade();
    page().frame(2);
    page().frame(3).serif("联谊散场后，我和阿杰走在回车站的路上。");
    // Sections 225, 226 and 227 play three different opinions of her.
    page().frame(3).setQuestion(2);
}

}  // namespace tavro

/*
 * Holds a single page with a 0.1 sleep, and no text or sound.
 */
#include "story/day4/Section306.h"

namespace tavro {

Section306::Section306(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 306) {
    page().frame(1).sleep(0.1);
}

}  // namespace tavro

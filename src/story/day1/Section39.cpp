/*
 * Consists of one short sleep page with no dialogue or effects.
 */
#include "story/day1/Section39.h"

namespace tavro {

Section39::Section39(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 39) {
    page().frame(1).sleep(0.1);
}

}  // namespace tavro

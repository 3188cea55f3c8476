/*
 * Puts his doubt with two opposing answers, suspicion first, then fades.
 */
#include "story/day1/Section26.h"

namespace tavro {

Section26::Section26(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 26) {
    page().frame(2).setTp("她……是不是有事瞒着我？", "她一定有事瞒着我", "不会的，是我想太多了");
    page().frame(2).fade();
}

}  // namespace tavro

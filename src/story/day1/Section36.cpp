/*
 * Holds one textless page, then marks the chapter as ended.
 */
#include "story/day1/Section36.h"

namespace tavro {

Section36::Section36(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 36) {
    page().frame(2).sleep(0.1);
    chapEndFlg = 1;
}

}  // namespace tavro

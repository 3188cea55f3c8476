/*
 * Short bridge in which she asks to be seen home and the last train arrives, ending on a fade.
 */
#include "story/day1/Section31.h"

namespace tavro {

Section31::Section31(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 31) {
    page().frame(1).sleep(0.5).setBGM(4, 1);
    page().frame(4);
    page().frame(4).serif(KANO, "今天……能送我到家吗？");
    page().frame(5).serif(P, "当然。");
    page().frame(6).serif("末班车缓缓驶进了站台。");
    page().frame(8).fade();
}

}  // namespace tavro

/*
 * Plays his reach for her phone, halted when she murmurs another man's title, then calls
 * setClearCharaPoint(1) before fading.
 */
#include "story/day1/Section11.h"

namespace tavro {

Section11::Section11(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 11) {
    page().frame(1).sleep(0.5).setBGM(4);
    page().frame(1).serif(P, "……就看一眼。");
    page().frame(2).serif(KANO, "嗯……学长……");
    page().frame(3).serif("她梦里叫出的名字，让我的手停在了半空。");
    page().frame(4).setClearCharaPoint(1);
    page().frame(4).fade();
}

}  // namespace tavro

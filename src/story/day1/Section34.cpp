/*
 * Narrates him squeezing in between her and the senior; every line uses one-argument serif, so
 * even the quoted teasing has no speaker name attached.
 */
#include "story/day1/Section34.h"

namespace tavro {

Section34::Section34(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 34) {
    page().frame(1).sleep(0.5).setBGM(3);
    page().frame(1).fade();
    page().frame(2).serif("我端起杯子，硬是挤进了两人中间。");
    page().frame(3).serif("学长愣了一下，随即笑着给我让出了位置。");
    page().frame(4).serif("「哟，男朋友来查岗了？」周围响起一阵起哄声。");
    page().frame(5).serif("她的脸一下子红了，小声嘟囔了一句「讨厌」。");
    page().frame(6).serif("……至少，她没有甩开我的手。");
    page().frame(6).setClearCharaPoint(1);
}

}  // namespace tavro

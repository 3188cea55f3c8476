/*
 * Scripts the lunch after he has kept silent, setting her small talk against his unspoken
 * thoughts.
 */
#include "story/day5/Section402.h"

#include "shell/Main.h"

namespace tavro {

Section402::Section402(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 402) {
    page().frame(1).sleep(0.5).setBGM(0, 1);
    page().frame(1).serif("……结果，我什么也没有问出口。");
    page().frame(2).serif(P, "（……问了，又能怎么样呢。）").setBGM(17);
    page().frame(3).serif(KANO, "这家的咖喱，是不是又变辣了？");
    page().frame(4).serif(P, "……是吗。");
    page().frame(5).serif(KANO, "你今天好安静哦。");
    page().frame(6).serif(P, "有点困而已。");
    // Falls between two lines of frame 6, after his spoken excuse and before the thought about her
    // smile.
    page().frame(6).setClearCharaPoint(Main::CHARA_NO_KANO);
    page().frame(6).serif(P, "（她的笑容，和平时一模一样。）");
    page().frame(7).fade();
}

}  // namespace tavro

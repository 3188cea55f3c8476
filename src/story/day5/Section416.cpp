/*
 * Scripts the pursuit: an overheard call, a train ride, then the meeting at the gift shop that
 * seems to confirm his fears. It stops on a choice between a casual greeting and a confrontation.
 */
#include "story/day5/Section416.h"

namespace tavro {

Section416::Section416(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 416) {
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(2);
    page().frame(2).fade().setBGM(17, 1);
    page().frame(3).serif("她快步走向车站。我隔着一段距离跟了上去。");
    page().frame(4).serif(KANO, "……嗯，我现在过去。");
    page().frame(5).serif(KANO, "没事的，他已经回家了。");
    page().frame(6).serif(P, "（……「他」，说的是我吗？）");
    page().frame(7).serif(KANO, "嗯，待会儿见。");
    page().frame(8).serif("她挂掉电话，走进了检票口。\n");
    // The ride is told by sound alone. Three steps on frame 9 sleep 5, 4 and 3 in turn: track 19,
    // a train effect, then music off, before the bell on frame 10 announces the shop.
    page().frame(9).sleep(5).setBGM(19);
    page().frame(9).sleep(4).setPlaySE("SE_TRAIN2");
    page().frame(9).sleep(3).setBGM(0, 1);
    page().frame(10).sleep(4).setPlaySE("SE_SUZU");
    page().frame(11);
    page().frame(11).sleep(3);
    page().frame(12).serif("快要打烊的购物中心里，我躲在柱子后面，盯着礼品店的玻璃门。");
    page().frame(12).fade();
    page().frame(15).serif("过了一会儿，她和一个男人一起从店里走了出来。").setBGM(11);
    page().frame(16).serif("男人戴着帽子，看不清他的脸。");
    page().frame(17).serif(KANO, "今天也谢谢你陪我来取。");
    page().frame(18).serif("男人摸了摸她的头，转身走向了出口。");
    page().frame(19).serif("……和那天晚上，学长拍她的头时一模一样。");
    page().frame(20).serif("她一个人站在原地，低头看着手里的小盒子。");
    page().frame(21).serif("我攥紧了拳头。");
    page().frame(22).sleep(0.5);
    page().frame(22).setTp("", "装作\n碰巧路过\n和她打招呼", "上前质问她").setBGM(0, 1);
}

}  // namespace tavro

/*
 * Another retreat on BGM 0 throughout, but here she reads his mood from his short answers, so his
 * lines are kept to a few characters on purpose of the dialogue.
 */
#include "story/day5/Section433.h"

namespace tavro {

Section433::Section433(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 433) {
    page().frame(1).sleep(0.5).setBGM(0, 1);
    page().frame(2).serif(P, "……好。我不问了。");
    page().frame(3).serif(KANO, "真的？");
    page().frame(4).serif(P, "嗯。");
    page().frame(5).serif(KANO, "……你生气了吧。");
    page().frame(6).serif(P, "没有。");
    // She says he talks curtly when angry; the two replies before this one have to stay short for
    // that to hold.
    page().frame(7).serif(KANO, "骗人。你生气的时候，说话总是很短。");
    page().frame(8).serif(P, "……也许吧。");
    page().frame(9).serif(KANO, "对不起。今天……我先回去了。");
    page().frame(10).serif(KANO, "到家了会给你发消息的。");
    page().frame(11).serif(KANO, "……晚安。");
    page().frame(12).sleep(2).setPlaySE("SE_WALK_W");
    page().frame(13).sleep(2);
}

}  // namespace tavro

/*
 * Builds two confessions in turn: first he admits following her, then she admits a week of lies
 * while denying any affair. She stops short of saying why, and the talk runs under track 29 to the
 * end.
 */
#include "story/endings/Section1001.h"

namespace tavro {

Section1001::Section1001(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 1001) {
    // Three pages open on frame 1: a fake load, a pause without music, then track 29 with the
    // fade.
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(1).setBGM(29, 1).fade();
    page().frame(2);
    page().frame(3);
    page().frame(4).serif("车站后面的小公园里，只剩下我们两个人。");
    page().frame(5).serif(KANO, "……你是什么时候开始跟着我的？");
    page().frame(6).serif(P, "从你们在车站碰面的时候。");
    page().frame(7).serif(P, "不，说实话……这一个星期，我一直在怀疑你。");
    page().frame(8).serif(P, "你的手机、你的打工、你说的每一句话。");
    page().frame(9).serif(KANO, "……嗯。我知道。");
    page().frame(10).serif(P, "我跟踪你，偷看你，还一次又一次地逼问你。");
    page().frame(11).serif(P, "我这种人，真的很差劲吧。");
    page().frame(12).serif(KANO, "不是的。差劲的人，是我。");
    page().frame(13).serif(P, "……那你告诉我。你和学长，到底是什么关系？");
    page().frame(14).serif(KANO, "什么关系都没有。我从来没有喜欢过他。");
    page().frame(15).serif(KANO, "今天也是，我是想跟他说清楚，才答应出来的。");
    page().frame(16).serif(P, "……真的？");
    page().frame(17).serif(KANO, "真的。我没有出轨。一次都没有。");
    page().frame(18).serif("她直直地看着我的眼睛。那是我很久没有见过的眼神。");
    page().frame(19).serif(P, "那这一个星期，到底是怎么回事？");
    page().frame(20).serif(KANO, "……对不起。这一个星期，我一直在骗你。");
    page().frame(21).serif(P, "骗我？");
    page().frame(22).serif(KANO, "全都是为了我自己。我太任性了……对不起。");
    page().frame(23).serif(P, "我不明白。你到底想做什么？");
    page().frame(24).serif("她低下头，双手紧紧攥着裙角。");
    page().frame(25).serif(P, "……慢慢说吧。我听着。");
    page().frame(26).serif(P, "不管是什么，这一次，我都不会再逃了。");
    // No fade and no music change here; section 1002 asks for the same track 29 at its start.
    page().frame(27);
}

}  // namespace tavro

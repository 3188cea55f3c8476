/*
 * This is the breakup scene: the constructor lays out its 36 frames and marks the run as being on
 * the bad-end route, while _start adds a banner when play begins. The music marks the turns of the
 * quarrel, changing at her shout, at his last outburst, at the mention of the senior and at the
 * breakup itself.
 */
#include "story/day5/Section438.h"

#include "engine/GameHost.h"

namespace tavro {

Section438::Section438(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 438) {
    // Section439 and Section440 set the same flag, but badEndFlg itself is left for Section440.
    badEndRootFlg = 1;
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(2).serif(P, "从早上开始，你就一直在骗我。");
    page().frame(3).serif(KANO, "……我没有。");
    page().frame(4).serif(P, "那个男人是谁？那个盒子里装的是什么？");
    // The track change and the vibration hang on the same page as the shout, so they belong to
    // that one line.
    page().frame(5).serif(KANO, "够了！！").setBGM(11).setVib(2, 1);
    page().frame(6).serif(KANO, "你为什么……为什么总是这样！");
    page().frame(7).serif(KANO, "跟踪我，偷看我的收据，现在又在大街上审问我！\n");
    page().frame(8).serif(P, "是你先骗我的。");
    page().frame(9).serif(KANO, "我骗你？");
    page().frame(10).serif(KANO, "……对。我是骗了你。");
    page().frame(11).serif(P, "……果然。");
    page().frame(12).serif(KANO, "咖啡店的打工，我上个月就辞掉了。");
    page().frame(13).serif(P, "为什么要辞掉？又为什么要瞒着我？");
    page().frame(14).serif(P, "……说话啊。");
    page().frame(15).serif(KANO, "……因为我想要一点自己的时间。");
    page().frame(16).serif(P, "和那个男人在一起的时间？");
    page().frame(17).serif(KANO, "你就只会往那个方向想吗？");
    page().frame(18).serif(P, "不然我该怎么想？！").setBGM(0, 1);
    page().frame(19).serif(KANO, "……也是呢。");
    page().frame(20).serif(P, "告诉我。他到底是谁？");
    page().frame(21).serif(KANO, "……是学长。").setBGM(12);
    page().frame(22).serif(P, "……学长。");
    page().frame(23).serif(KANO, "我有很多事，都是找他商量的。");
    page().frame(24).serif(KANO, "学长会认真听我说话。不会像你这样，什么都不问就开始怀疑。");
    page().frame(25).serif(P, "所以，你们每天晚上都在一起？");
    page().frame(26).serif(KANO, "不是每天！……只是，最近比较多。");
    page().frame(27).serif(P, "那个盒子呢？也是给他的吗？");
    page().frame(28).serif(KANO, "……这个，你不会明白的。");
    page().frame(29).serif(KANO, "……我们，分开吧。").setBGM(0, 1);
    // A second, empty page on frame 29 leaves a beat after she proposes to part, before he
    // replies.
    page().frame(29);
    page().frame(30).serif(P, "……你是认真的？");
    page().frame(31).serif(KANO, "嗯。我已经好累了。");
    page().frame(32).serif(KANO, "每天都被你怀疑，每天都要向你解释。");
    page().frame(33).serif(P, "……我只是，想知道真相而已。");
    page().frame(34).serif(KANO, "真相？");
    page().frame(35).serif(KANO, "……真相就是，你从来都没有相信过我。");
    page().frame(36).serif(P, "等一下……");
    page().frame(36).fade();
}

// The run was won in the section before: its clear banner opens over the first page.
void Section438::_start() {
    // The base start runs first, so the banner call comes after the section's normal start-up.
    StorySection::_start();
    // The host pointer may be null; the section then starts in the usual way without the banner.
    if (gameScene) gameScene->openATClearPop();
}

}  // namespace tavro

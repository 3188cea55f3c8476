/*
 * Turns the quiet end of the date into suspicion in three steps: he waits alone, his girlfriend
 * turns up and leaves, and the gal comes back to hear about it. A fade separates each step from
 * the next, and question 5 closes the scene.
 */
#include "story/day6/Section526.h"

namespace tavro {

Section526::Section526(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 526) {
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(15);
    page().frame(1);
    page().frame(1);
    page().frame(1).fade();
    page().frame(2);
    page().frame(3).serif(GAL, "我去买可丽饼！你在这里等着哦～");
    page().frame(4).serif(P, "……好。");
    page().frame(5).serif("她哼着歌，跑向了广场对面的小摊。");
    page().frame(6).serif("我在长椅上坐下，看着来来往往的人。");
    page().frame(7).serif(P, "……我到底在干什么啊。");
    page().frame(7).serif(P, "明明有女朋友，却和别的女生逛了一整天。");
    page().frame(8).serif(P, "……要是被她看到了——");
    // The music fades on his worry, so his girlfriend's first word falls into silence.
    page().frame(8).setBGM(0, 1).fade();
    page().frame(9).sleep(0.3);
    page().frame(10).serif(KANO, "……诶？");
    page().frame(11).serif(P, "……！");
    page().frame(12).serif(KANO, "好巧哦！你怎么会在这里？");
    page().frame(13).serif(P, "我……随便逛逛。你呢？");
    // She refers back to the message in Section516, so the two texts must keep telling the same
    // story.
    page().frame(14).serif(KANO, "我在和朋友买东西呀。刚才不是跟你说了嘛。");
    page().frame(15).serif(KANO, "啊，她们在等我了。我先走啦！");
    page().frame(16).serif(KANO, "晚上再打给你哦～");
    page().frame(17).setBGM(20, 1).fade();
    page().frame(18).serif(GAL, "久等啦～草莓的和巧克力的，你要哪个？");
    page().frame(19).serif(P, "……巧克力的。");
    page().frame(20).serif(GAL, "怎么了？脸色好差。");
    page().frame(21).serif(P, "……刚才，我碰到她了。");
    page().frame(22).serif(GAL, "她？你女朋友？！");
    page().frame(23).serif(P, "嗯。她说在和朋友买东西。");
    page().frame(24).serif("可她身边，一个朋友都没有。");
    // What he noticed is held back until she has gone, so the player learns it along with the gal.
    page().frame(25).serif("而且她手里提着的，是男装店的纸袋。");
    page().frame(26).serif(GAL, "……这可就有意思了。");
    page().frame(27).serif(P, "也许，是给我买的礼物……");
    page().frame(28).serif(GAL, "那你要不要确认一下？");
    page().frame(29).serif(P, "……我该怎么办？\n");
    page().frame(30).setQuestion(5);
}

}  // namespace tavro

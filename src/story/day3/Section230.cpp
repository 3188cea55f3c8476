/*
 * Plays the outcome where he says nothing in time: she loses patience, shuts the door, and he goes
 * back to the party.
 */
#include "story/day3/Section230.h"

namespace tavro {

Section230::Section230(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 230) {
    page().frame(1).sleep(0.5).setBGM(11, 1);
    page().frame(2).serif(KANO, "……你怎么不说话？");
    page().frame(3).serif(P, "我……");
    page().frame(4).serif(KANO, "什么都问不出来，就别大半夜跑过来啊。");
    page().frame(5).serif(KANO, "我要睡了。晚安。");
    // Carries the laugh that the narration mentions two pages later, after the door has shut.
    page().frame(6).fade().setPlaySE("SE_DOOR_CLOSE_LAUGH").setBGM(0);
    page().frame(7).serif("门在我面前重重地关上了。");
    page().frame(8).serif("门后，好像传来了谁的笑声。").setBGM(17);
    page().frame(9).serif("……是我听错了吗。");
    page().frame(10).serif("我在门口站了很久，才转身离开。");
    page().frame(11).fade().setBGM(3, 1);
    page().frame(12);
    // The return to the party repeats the closing lines of sections 211, 213 and 215.
    page().frame(13).serif(P, "……我回来了。");
    page().frame(14).serif("[社员阿杰]", "哟，你跑哪去了？大家都在等你呢！");
    page().frame(15).serif(P, "抱歉，有点事。");
    page().frame(16).serif("我勉强挤出一个笑容，回到了座位上。\n");
    page().frame(17).fade();
}

}  // namespace tavro

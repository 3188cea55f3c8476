/*
 * Plays the reply that he heard nothing: she offers to buy dinner and he asks no more.
 * setClearCharaPoint(1) has frame 7 to itself, ahead of the fade.
 */
#include "story/day2/Section130.h"

namespace tavro {

Section130::Section130(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 130) {
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(1).serif(P, "什么都没听到。");
    page().frame(2).serif(P, "我只是来喝杯咖啡而已。");
    page().frame(3).serif(KANO, "……是吗。").setBGM(6, 1);
    page().frame(4).serif(KANO, "那，要不要一起回去？");
    page().frame(5).serif(KANO, "今天我请你吃晚饭。");
    page().frame(6).serif("她挽起我的手。我什么也没有再问。");
    page().frame(7).setClearCharaPoint(1);
    page().frame(8).serif("有些事，也许不知道比较好。");
    page().frame(9).fade().setBGM(0, 1);
}

}  // namespace tavro

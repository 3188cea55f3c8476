/*
 * Scripts the home-cooked dinner, which moves from comedy in the kitchen to her asking why he
 * watches her.
 */
#include "story/day5/Section408.h"

namespace tavro {

Section408::Section408(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 408) {
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(2).serif(P, "……需要帮忙吗？").setBGM(9);
    page().frame(3).serif(KANO, "不用不用！你坐着就好！");
    page().frame(4).serif("厨房里传来叮叮当当的声音，偶尔还夹杂着她的惨叫。");
    page().frame(5).serif(P, "……真的不用帮忙？");
    page().frame(6).serif(KANO, "不～用～！");
    page().frame(7).serif("三十分钟后，桌上摆出了一盘蛋包饭。");
    page().frame(8);
    page().frame(9).serif(P, "……看起来，还不错。");
    page().frame(10).serif("蛋皮上，用番茄酱画了一颗歪歪扭扭的爱心。");
    page().frame(11);
    // The change to track 11 marks that turn; the same track opens Section409, so the mood carries
    // over.
    page().frame(13).serif(KANO, "……呐，你今天怎么了？总觉得你一直在看我。").setBGM(11, 1);
    page().frame(14).serif(KANO, "我做的菜，有那么奇怪吗？");
    page().frame(16).serif(P, "……没有。很好吃。");
}

}  // namespace tavro

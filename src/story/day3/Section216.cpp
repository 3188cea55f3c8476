/*
 * Lets him past her into the room and reveals that the noise came from a kitten in a cardboard
 * box.
 */
#include "story/day3/Section216.h"

namespace tavro {

Section216::Section216(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 216) {
    // Set while the section is being built, before a page plays; sections 217 and 218 set it too,
    // up to the bad end.
    badEndRootFlg = 1;
    page().frame(1).sleep(0.5).setBGM(0, 1);
    page().frame(2).serif(P, "……打扰了。");
    page().frame(3).serif(KANO, "等一下！不要进去！");
    page().frame(4).serif(P, "这是……");
    page().frame(5).serif(KANO, "……");
    page().frame(6).serif("房间的角落里，放着一个纸箱。");
    page().frame(7).serif("纸箱里，一只小猫正瞪圆了眼睛看着我。");
    page().frame(8).serif(KANO, "……被你发现了。");
    page().frame(9).serif(P, "猫？");
    page().frame(10).serif("刚才那「咚」的一声，是它从架子上跳下来的声音。");
    page().frame(11).fade();
}

}  // namespace tavro

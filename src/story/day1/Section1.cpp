/*
 * Plays the campus morning over frames 1 to 7, then picks the successor by the state stored for
 * "Section0" instead of this section's selectNo. No question is set here, so the prologue's answer
 * is what splits the path.
 */
#include "story/day1/Section1.h"

#include "shell/FlagManager.h"

namespace tavro {

Section1::Section1(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 1) {
    page().frame(1).sleep(0.5).setBGM(2);
    page().frame(1).serif("第二天早上。大学校园里洒满了阳光。");
    page().frame(1).serif("昨晚那条消息，一直在我脑子里打转。");
    page().frame(1).serif("结果我几乎一夜没睡。");
    page().frame(2).serif("走到教学楼前，有人从背后拍了一下我的肩膀。");
    page().frame(3).serif(KANO, "早啊！你怎么一副没睡醒的样子？");
    page().frame(3).serif("是她。和平时一模一样的笑脸。");
    page().frame(3).serif(P, "……你昨晚，回来得挺晚的吧。");
    // Moves to frame 4 without text; the next page speaks on that same frame.
    page().frame(4);
    page().frame(4).serif(P, "聚餐要吃到那么晚吗？");
    page().frame(5).serif(KANO, "嗯～大家聊得太开心了嘛。");
    page().frame(5).serif(P, "……是吗。");
    page().frame(6).serif(KANO, "对了，今天社团活动结束后还有聚会，你也一起来吧？");
    page().frame(6).serif(P, "……好。").setBGM(0, 1);
    page().frame(7).serif(KANO, "那就傍晚在活动室见啦！");
}

// Day 1 opens by the answer given to her message in the prologue.
int Section1::getNextSectionNo(int) { return Section::getNextSectionNo(flagManager->getObjStat("Section0")); }

}  // namespace tavro

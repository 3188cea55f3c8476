/*
 * Scripts the journey to her home as one tender stretch with doubt running under it. A fade on
 * frame 9 moves the scene from the train to the street, and another on frame 15 brings them to the
 * parting.
 */
#include "story/day5/Section412.h"

namespace tavro {

Section412::Section412(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 412) {
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(1);
    page().frame(1).fade().setBGM(17, 1);
    page().frame(2).serif("电车里空荡荡的。她靠在我的肩膀上。");
    page().frame(3).serif(KANO, "今天的蛋包饭，真的好吃吗？不是在骗我吧？");
    // Track 17 stops on his answer and comes back with the street on frame 9, leaving the
    // tenderness without music.
    page().frame(4).serif(P, "……嗯。很好吃。").setBGM(0, 1);
    page().frame(5).serif(P, "我骗你干嘛。");
    page().frame(6).serif("她笑着，把脸埋进了我的外套里。");
    page().frame(7).serif("……这样的她，真的会骗我吗？");
    page().frame(8).serif("窗外的灯光，一闪一闪地向后退去。");
    page().frame(9).fade().setBGM(17, 1);
    page().frame(10).serif("下了电车，我们并肩走在去她家的路上。");
    page().frame(11).serif(KANO, "呐，这周六……");
    page().frame(12).serif(P, "嗯？");
    page().frame(13).serif(KANO, "……没什么。到时候再说吧。");
    page().frame(14).serif("她欲言又止。");
    page().frame(15).serif("我没有追问。");
    page().frame(15).fade();
    page().frame(16).serif(KANO, "就送到这里吧。");
    page().frame(17).fade().setBGM(0, 1);
    page().frame(18);
}

}  // namespace tavro

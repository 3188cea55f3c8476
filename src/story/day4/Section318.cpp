/*
 * Runs the lecture from the teacher's entry to the end of class, then offers a choice between
 * going home, as in Section319, and the club room, as in Section320.
 */
#include "story/day4/Section318.h"

namespace tavro {

Section318::Section318(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 318) {
    // Speaker label for the teacher's three lines. Section320 defines the same string on its own,
    // so a change of label has to be made in both.
    const std::string teacher = "[老师]";
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(11);
    page().frame(1);
    page().frame(2).fade().setBGM(0, 1);
    page().frame(3).serif("教室的门开了，老师走了进来。").setPlaySE("SE_DOOR_OPEN");
    page().frame(4).serif(teacher, "好，开始上课。接着上周的内容讲。");
    page().frame(5).serif(P, "（……学长到底在帮她什么忙？）");
    page().frame(6).serif(teacher, "——最后一排那位同学。");
    page().frame(7).serif(P, "诶？是、是！");
    page().frame(8).serif(teacher, "上课的时候，手机要收好。");
    page().frame(9).serif(P, "……对不起。");
    page().frame(10).serif("教室里响起了一阵窃笑。");
    page().frame(11).sleep(1.5).setPlaySE("SE_WALK_M");
    page().frame(11).setPlaySE("SE_DOOR_CLOSE");
    page().frame(12).serif(P, "……终于下课了。接下来怎么办？");
    page().frame(13).setTp("放学后，去哪里？", "直接回家", "去社团活动室");
}

}  // namespace tavro

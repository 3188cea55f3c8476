/*
 * Brings him to the club room, where the teacher says she went to the mall. It ends in a choice
 * between following her, which fits Section305, and refusing to doubt her, which fits Section321.
 */
#include "story/day4/Section320.h"

namespace tavro {

Section320::Section320(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 320) {
    const std::string teacher = "[老师]";
    page().frame(1).sleep(0.5).setBGM(11, 1);
    page().frame(2);
    page().frame(3).serif("社团活动室在旧校舍的三楼。");
    page().frame(4).serif("门没有锁。里面只有顾问老师一个人。");
    page().frame(5).fade();
    page().frame(6).serif(teacher, "哦，是你啊。找她的话，她刚才和学长一起出去了。");
    page().frame(7).serif(P, "……去哪里了？");
    page().frame(8).fade();
    page().frame(9).serif("「好像说是去车站前的购物中心。」老师随口答道。").setPlaySE("SE_GIWAKU1");
    page().frame(10).serif("……购物中心。他们两个人，去那里做什么？");
    page().frame(11).setTp("", "追去购物中心", "不想再怀疑她了");
}

}  // namespace tavro

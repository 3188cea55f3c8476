/*
 * Plays the club room meeting in which she lets slip a second venue, then leaves through a door
 * sound, a fade and a fake load.
 */
#include "story/day1/Section2.h"

namespace tavro {

Section2::Section2(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 2) {
    page().frame(1).serif(P, "打扰了。").setBGM(0);
    page().frame(2).serif(KANO, "啊，你来啦。昨晚给你发消息你都没回，我还以为你生气了呢。");
    page().frame(2).serif(P, "……我已经睡了。");
    page().frame(3).serif(KANO, "诶——真的吗？\n我还特意跟你说了晚安呢。").setBGM(2, 1);
    page().frame(5).serif(KANO, "对了对了，昨天大家吃完饭，又去了第二家店哦。");
    page().frame(6).serif(P, "第二家？");
    // The text carries its own font markup for the muttered aside, so the escaped quotes and
    // closing tag must survive edits.
    page().frame(7).serif(KANO, "<font size=\"18\">\n（……要是被他知道就糟了）</font>");
    page().frame(7).serif(P, "你刚才说什么？");
    // This line and the next recur word for word in section 22.
    page().frame(8).serif("她笑着摇了摇头，把手机塞进了包里。");
    page().frame(8).serif("屏幕熄灭前的一瞬间，我好像看到了一个男人的名字。");
    page().frame(9).serif(KANO, "没什么啦！快走吧，聚会要开始了。");
    page().frame(9).serif("她拉起我的手，走出了活动室。");
    page().frame(9);
    page().frame(9).fade().setBGM(0, 1).setPlaySE("SE_DOOR_OPEN");
    page().frame(10).setFakeLoad();
    page().frame(10).fade();
}

}  // namespace tavro

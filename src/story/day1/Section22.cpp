/*
 * Counterpart of section 2 for the path where he replied: here she speaks of the senior openly.
 * The exit uses the same sequence of door sound, fade and fake load, but on frames 18 to 20.
 */
#include "story/day1/Section22.h"

namespace tavro {

Section22::Section22(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 22) {
    page().frame(1).serif(P, "打扰了。").setBGM(0);
    page().frame(2).serif(KANO, "啊，昨晚不好意思！看到你的消息时，我已经困得睁不开眼了。");
    page().frame(3).serif(P, "没事。聚餐好玩吗？").setBGM(5, 1);
    page().frame(4).serif(KANO, "嗯！学长还请大家吃了甜点呢。");
    page().frame(5).serif(KANO, "你也应该一起来的嘛。");
    page().frame(9).serif(P, "……学长？");
    page().frame(10).serif(KANO, "就是社长啦。他人很好的，很会照顾大家。");
    page().frame(11).serif(P, "哦。");
    // Shares this line and the next with section 2; keep the wording equal.
    page().frame(12).serif("她笑着摇了摇头，把手机塞进了包里。");
    page().frame(13).serif("屏幕熄灭前的一瞬间，我好像看到了一个男人的名字。");
    page().frame(14).serif(KANO, "好啦，别发呆了。聚会要开始了哦。");
    page().frame(17).serif("她挽住我的胳膊，像什么都没有发生过一样。");
    page().frame(18).fade().setBGM(0, 1).setPlaySE("SE_DOOR_OPEN");
    page().frame(19).setFakeLoad();
    page().frame(20).fade();
}

}  // namespace tavro

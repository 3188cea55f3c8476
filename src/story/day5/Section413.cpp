/*
 * Scripts a tense goodbye over a late phone call that she puts down to her manager.
 */
#include "story/day5/Section413.h"

namespace tavro {

Section413::Section413(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 413) {
    page().frame(1).setFakeLoad();
    // The buzzer has to come first: his question on frame 4 is about this call, and no narration
    // explains it before then.
    page().frame(1).sleep(0.5).setBGM(0).setPlaySE("SE_BUZZER");
    page().frame(1).fade();
    page().frame(2).setBGM(18, 1);
    page().frame(3);
    page().frame(4).serif(P, "……电话？不接吗？");
    page().frame(5).serif(KANO, "是店长啦。肯定是排班的事。");
    page().frame(6).serif(P, "这么晚了，还打来？");
    page().frame(7).serif(KANO, "店长就是这样的人嘛。");
    page().frame(8).serif(P, "……你的店长，是男的吧。");
    page().frame(9).serif(KANO, "你又来了。");
    page().frame(10).serif(P, "我只是问问。");
    page().frame(11).serif(KANO, "明天我要早起打工，今天就到这里吧。晚安。");
    page().frame(12).serif(P, "……晚安。");
    page().frame(13).serif(KANO, "路上小心哦。");
}

}  // namespace tavro

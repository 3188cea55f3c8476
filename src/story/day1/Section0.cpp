/*
 * Builds the prologue on frame 1 throughout: her message arrives, he opens chat K, and his doubts
 * lead to question 0.
 */
#include "story/day1/Section0.h"

namespace tavro {

Section0::Section0(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 0) {
    page().frame(1).sleep(0.5).setBGM(1, 1);
    page().frame(1).lime_getMsg(K, "今天社团聚餐结束得好晚～\n我已经到家啦，直接睡了哦。晚安♡");
    page().frame(1).serif("枕边的手机亮了一下。");
    page().frame(1).serif("是她发来的消息。");
    page().frame(1).serif(P, "……这么晚了，她还没睡？");
    page().frame(1).lime_open();
    // Twelve o'clock to 2:17 leaves just over two hours; sections 17 and 19 confront her with this
    // gap, so the times must agree.
    page().frame(1).serif("屏幕上的时间是凌晨两点十七分。");
    page().frame(1).serif("我记得她说过，聚餐十二点就会结束。");
    page().frame(1).serif("那中间的两个多小时……");
    page().frame(1).lime_toTalk(K).setBGM(0, 1);
    page().frame(1).serif("「我已经到家啦」。");
    page().frame(1).serif("……这句话，我越看越觉得不对劲。").setPlaySE("SE_GIWAKU2");
    page().frame(1).serif("她到底去了哪里？又和谁在一起？").setBGM(11, 1);
    page().frame(1).serif("对话框里的光标，一闪一闪。");
    page().frame(1).serif("……我该怎么回她？").setQuestion(0);
}

}  // namespace tavro

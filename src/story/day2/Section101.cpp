/*
 * Turns a morning of idle scrolling into alarm at a photo of her with a man, and the pages after
 * it run him out of the door.
 */
#include "story/day2/Section101.h"

namespace tavro {

Section101::Section101(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 101) {
    page().frame(1).sleep(1.5).setBGM(1);
    page().frame(1).fade();
    page().frame(2).serif(P, "……结果，昨晚一夜都没睡好。");
    page().frame(4).serif("我打开手机，习惯性地刷着社团的群聊。");
    page().frame(6).serif("有人发了一张照片。");
    page().frame(7).serif("照片里，是她和一个男人并肩走进车站的背影。").setVib(2, 0.4).setPlaySE("SE_SHOCK").setBGM(0);
    page().frame(8).serif("发送时间：今天早上八点。");
    page().frame(9).serif("配文是「周末约会？（笑）」。");
    page().frame(10).serif("……我抓起外套，冲出了家门。");
    // No text from here on: door opening, door closing and running are told by sound, with sleeps
    // of 1 and 0.5 on the door pages.
    page().frame(11).setPlaySE("SE_DOOR_OPEN").sleep(1).setBGM(0, 1);
    page().frame(12).setPlaySE("SE_DOOR_CLOSE").sleep(0.5);
    page().frame(13).fade().setPlaySE("SE_DASH0");
}

}  // namespace tavro

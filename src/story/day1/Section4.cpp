/*
 * Breaks the party mood with spilled beer, then uses the tidying-up to let him glimpse a message
 * on her phone.
 */
#include "story/day1/Section4.h"

namespace tavro {

Section4::Section4(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 4) {
    page().frame(1).sleep(0.5).setBGM(3);
    page().frame(2).serif("[服务员]", "让您久等了，这是您点的扎啤！");
    page().frame(3).serif(P, "啊，谢谢。").setBGM(0, 1);
    page().frame(5).serif("服务员转身的时候，托盘撞上了桌角。");
    // setVib is chained here so the jolt belongs to the crash line and not to a page of its own.
    page().frame(6).serif("哐当——！杯子里的啤酒洒了一桌。").setVib(2, 0.3);
    page().frame(7).serif("「对不起对不起！」服务员慌忙擦着桌子。");
    page().frame(8).serif("大家手忙脚乱地收拾时，我注意到了。");
    page().frame(9).serif("她放在桌上的手机，屏幕亮着。").setBGM(21);
    page().frame(10).serif("一条新消息。发件人那一栏，只有一颗爱心。");
    page().frame(11).serif("她飞快地把手机扣了过去。");
    page().frame(12).fade().setBGM(0, 1);
}

}  // namespace tavro

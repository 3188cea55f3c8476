/*
 * Builds the short talk on the steps: a fade with track 3, thanks exchanged, then a hint of what
 * is to come and a fade into silence.
 */
#include "story/endings/Section1201.h"

namespace tavro {

Section1201::Section1201(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 1201) {
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(4).fade().setBGM(3, 1);
    page().frame(5);
    page().frame(6).serif("大楼外的台阶上，辣妹一个人坐在那里。");
    page().frame(7).serif(P, "……你果然在这里。");
    page().frame(8).serif(GAL, "哎呀，被找到了。今天的主角跑出来可不行哦。");
    page().frame(9).serif(P, "今天的事，谢谢你。还有……这一个星期，也是。");
    page().frame(10).serif(GAL, "……谢什么啦。我只是做了自己想做的事而已。");
    page().frame(10).serif(P, "那两杯酒，很好喝。");
    page().frame(11).serif("……事情竟然会变成这样。我们三个人，谁也没有想到。");
    // The info bar closes on a page of its own, before the fade.
    page().frame(11).infobarClose().sleep(0.5);
    page().frame(12).fade().setBGM(0, 1);
}

}  // namespace tavro

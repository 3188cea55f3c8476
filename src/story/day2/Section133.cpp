/*
 * Closes the day at home, where his flatmate hears the story, gives no verdict and tells him to
 * stop running away.
 */
#include "story/day2/Section133.h"

namespace tavro {

Section133::Section133(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 133) {
    const std::string mate = "[室友]";
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(2, 1);
    page().frame(1);
    page().frame(1).fade();
    page().frame(3).serif("回到家时，天已经完全黑了。").setPlaySE("SE_DOOR_OPEN");
    page().frame(4).serif(P, "我回来了。");
    page().frame(5).serif("屋里亮着灯。").setPlaySE("SE_DOOR_CLOSE");
    page().frame(6).serif(P, "……你还没睡啊。");
    page().frame(7).serif("室友正窝在沙发上打游戏。");
    page().frame(8).serif(mate, "哟，约会回来啦？脸色怎么这么差。");
    page().frame(9).serif("我把今天的事，简单地说了一遍。");
    page().frame(10).serif(P, "……你觉得，她在骗我吗？");
    page().frame(11).serif(mate, "这个嘛……女人的心思，谁知道呢。");
    page().frame(12).serif(P, "说了等于没说。").setPlaySE("SE_GIWAKU2");
    page().frame(13).serif(mate, "不过啊，你要是真的在意，就别再逃避了。");
    page().frame(14).serif("别再逃避……吗。");
    // Set on the section after its pages are built, not chained to a frame, so the chapter end
    // belongs to the section as a whole.
    chapEndFlg = 1;
}

}  // namespace tavro

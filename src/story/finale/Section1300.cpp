#include "story/finale/Section1300.h"

#include "shell/Main.h"

namespace tavro {

namespace {

// Below this the girlfriend gauge sends the epilogue down the cheating route.
constexpr int KANO_FAITHFUL_POINT = 50;

}  // namespace

Section1300::Section1300(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 1300) {
    page().frame(1).setFakeLoad();
    page().frame(2).sleep(0.5).setBGM(23);
    page().frame(2);
    page().frame(2).serif("第二天的傍晚。我远远地跟在两个人的身后。");
    page().frame(3).serif("她和学长手牵着手，走在河边的步道上。");
    page().frame(4).setPlaySE("SE_WALK_M");
    page().frame(5).serif("她笑着，把头轻轻靠在了学长的肩上。");
    page().frame(6).serif("这一周发生的事，一件一件地在我脑海里闪过。");
    page().frame(7).serif(P, "……果然，是这样吗。");
    page().frame(8).serif("学长停下脚步，转过身来面对着她。");
    page().frame(9);
    page().frame(10).serif("下一秒，他把她拉进了怀里。");
    page().frame(11);
    page().frame(12).serif("我想冲上去。可双脚就像钉在了地上，一步也动不了。");
}

// No choice here: only the girlfriend gauge at the moment the last page is left decides.
int Section1300::getNextSectionNo(int) {
    return Section::getNextSectionNo(main.state().gaugePoint[0] < KANO_FAITHFUL_POINT ? 0 : 1);
}

}  // namespace tavro

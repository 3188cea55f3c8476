/*
 * Carries the bar talk from her self-blame to his embrace. The track changes where he contradicts
 * her, and the last page has no fade because the next section opens inside that embrace.
 */
#include "story/endings/Section702.h"

namespace tavro {

Section702::Section702(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 702) {
    page().frame(1).sleep(0.5).setBGM(14);
    page().frame(2).serif(GAL, "我一直在想，要是那天我没说那种话就好了。");
    page().frame(3).serif("她的声音在发抖。");
    page().frame(4).serif(GAL, "她会变成那样，你会受那么多伤……全都是因为我。");
    page().frame(5).serif(P, "不是的。").setBGM(0, 1);
    page().frame(6).serif("我想都没想，就说出了口。");
    page().frame(7).serif(P, "是她自己选的路。你只是随口给了一句建议而已。").setBGM(12, 1);
    page().frame(8).serif("她抬起头，怔怔地看着我。");
    page().frame(9).serif(P, "而且，是你把我从那里拉出来的。");
    // "She" in this narration is the gal, who opened his eyes, although the line before speaks of
    // the girlfriend.
    page().frame(10).serif("要是没有她，我大概还被蒙在鼓里，傻傻地相信着一切。");
    page().frame(10).serif(GAL, "……你这个人，是真的笨蛋吗？");
    page().frame(11).serif("她笑了。可是眼泪，却一颗一颗地掉了下来。");
    page().frame(12).serif(GAL, "明明最该被骂的人是我……");
    page().frame(13).serif("看着她哭的样子，我的胸口一阵发紧。");
    page().frame(14).serif(P, "……别哭了。");
    page().frame(15).serif("我伸出手，把她轻轻地拥进了怀里。").setPlaySE("SE_HOLD2");
}

}  // namespace tavro

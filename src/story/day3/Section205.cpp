/*
 * Takes him into the mixer, where her call arrives. The incoming call is set on frame 9 and the
 * phone opened on 11, before the choice on 12; section 207 plays answering and section 206
 * declining.
 */
#include "story/day3/Section205.h"

namespace tavro {

Section205::Section205(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 205) {
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(1);
    page().frame(1).fade();
    page().frame(2);
    page().frame(3).fade().setBGM(3, 1).setPlaySE("SE_SLIDE_DOOR");
    page().frame(4).serif("居酒屋的包间里，已经坐满了人。");
    page().frame(6).serif("[社员阿杰]", "来了来了！这位是我们社团的，大家多关照啊！");
    page().frame(7).serif(P, "……你们好。");
    page().frame(9).lime_phoneCallFrom(K);
    page().frame(10).serif("口袋里的手机震了起来。");
    page().frame(11).lime_open();
    page().frame(12).serif("是她打来的。");
    page().frame(12).setTp("她打来了电话……", "接电话", "不接");
}

}  // namespace tavro

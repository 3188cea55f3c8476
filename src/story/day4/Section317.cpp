/*
 * Plays the clumsy excuse, her strained smile and her sudden exit. SE_DASH0 is set on two pages,
 * once for her run and once for his on the closing fade.
 */
#include "story/day4/Section317.h"

namespace tavro {

Section317::Section317(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 317) {
    page().frame(1).sleep(0.5).setBGM(11);
    page().frame(2).serif(P, "我、我只是要去便利店买东西！");
    page().frame(3).serif(KANO, "……哦～是吗。");
    page().frame(4).serif("她没有再追问，只是笑了笑。");
    page().frame(5).serif("可那个笑容，看起来有点勉强。");
    page().frame(6).serif("她看了一眼手机，脸色突然变了。");
    page().frame(7).serif("「糟了，要迟到了！」她丢下这句话，转身就跑。");
    page().frame(8).setPlaySE("SE_DASH0");
    page().frame(9).serif("……我也得赶回去上下一节课了。");
    page().frame(10).fade().setPlaySE("SE_DASH0");
}

}  // namespace tavro

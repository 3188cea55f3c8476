/*
 * Plays the trusting answer: she thanks him, takes the senior's call and hurries off, and he is
 * left trying to convince himself.
 */
#include "story/day4/Section328.h"

namespace tavro {

Section328::Section328(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 328) {
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(2).serif(P, "……我相信你。");
    page().frame(3).serif(KANO, "……真的？");
    page().frame(4).serif(P, "嗯。你说现在还不能说，那我就等。");
    page().frame(5).serif(KANO, "……谢谢你。");
    page().frame(6).setPlaySE("SE_PHONE_CALL_KANO");
    page().frame(7).serif(KANO, "啊……对不起，是学长。");
    page().frame(8).serif(KANO, "今天必须把那件事做完才行。");
    page().frame(9).serif(KANO, "等我，好吗？很快就好。");
    // She leaves the book with him in words only; no item call goes with this line, so nothing
    // here changes what he holds.
    page().frame(10).serif(KANO, "备忘本……就先放在你那里吧。");
    page().frame(11).fade().setPlaySE("SE_DASH0");
    page().frame(12).serif(P, "……很快，是多快呢。").setBGM(17);
    page().frame(13).serif("她匆匆忙忙地离开了。");
    page().frame(14).serif("我相信她。……我应该相信她的。");
    page().frame(15).fade().setBGM(0, 1);
}

}  // namespace tavro

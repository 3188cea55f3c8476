/*
 * Plays the answer in which he hides his doubts: she relaxes, promises a date and asks him to
 * wait, until a call from the senior takes her away. The last pages are his regret at having asked
 * nothing.
 */
#include "story/day4/Section324.h"

namespace tavro {

Section324::Section324(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 324) {
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(2).serif(KANO, "……真的没什么？");
    page().frame(3).serif(P, "嗯。只是……突然想见你了。").setBGM(9, 1);
    page().frame(4).serif(KANO, "什么嘛，吓我一跳。");
    page().frame(5).serif(KANO, "我还以为你在生什么气呢。");
    page().frame(6).serif(KANO, "最近一直很忙，都没怎么陪你。");
    page().frame(7).serif(KANO, "对不起哦。");
    page().frame(8).serif(P, "……没关系。");
    page().frame(9).serif(KANO, "等忙完这阵子，我们去约会吧！");
    page().frame(10).serif(KANO, "我有好多好多话，想跟你说。");
    page().frame(11).serif(P, "……嗯。");
    // The music argument drops to 0 one page before the phone rings and stays there through her
    // exit, until his farewell line sets 17.
    page().frame(12).serif(KANO, "所以……再等我一下，好吗？").setBGM(0, 1);
    page().frame(13).setPlaySE("SE_PHONE_CALL_KANO");
    page().frame(14).serif(KANO, "啊，是学长打来的。");
    page().frame(15).serif(KANO, "抱歉，我得先走了！");
    page().frame(16).serif(KANO, "明天见！");
    page().frame(17).fade().setPlaySE("SE_DASH0");
    page().frame(18).serif(P, "……明天见。").setBGM(17, 1);
    page().frame(19).serif("她的背影，消失在了走廊的尽头。");
    page().frame(20).serif("我终究，还是什么都没有问出口。");
    page().frame(21).fade().setBGM(0, 1);
}

}  // namespace tavro

/*
 * Confronts her with the mall trip and the cooking class from her memo book, up to setLimitQ(2).
 * His lines repeat what he read in Section322, so the two texts have to agree.
 */
#include "story/day4/Section327.h"

namespace tavro {

Section327::Section327(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 327) {
    page().frame(1).sleep(0.5).setBGM(10);
    page().frame(2).serif(KANO, "那是……我的备忘本？你翻了我的东西？");
    page().frame(2).serif(P, "上面写着，放学后和学长去购物中心。");
    page().frame(3).serif(KANO, "……你竟然偷看。");
    page().frame(4).serif(P, "星期六也是，料理教室也是，全都是学长。");
    page().frame(5).serif(KANO, "那是因为……");
    page().frame(6).serif(P, "因为什么？");
    page().frame(6).serif(KANO, "……现在还不能说。真的，还不能说。");
    page().frame(7).setLimitQ(2);
}

}  // namespace tavro

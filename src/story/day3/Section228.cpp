/*
 * Leaves the two of them alone, gives the returned wallet as her reason for following, and has her
 * offer to listen.
 */
#include "story/day3/Section228.h"

namespace tavro {

Section228::Section228(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 228) {
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(2).fade();
    page().frame(3).serif("阿杰很识趣地先走了，留下我和她两个人。").setBGM(8);
    page().frame(4);
    // A further 2, passed whichever opinion he gave, since this scene holds no choice.
    page().frame(4).setClearCharaPoint(2);
    page().frame(5).serif(P, "……你一直跟在后面？");
    page().frame(6).serif(GAL, "因为你钱包忘在店里了嘛。喏。");
    page().frame(7).serif("她把钱包塞进我手里，笑得很得意。");
    page().frame(8).fade();
    page().frame(9).serif(P, "……谢谢。");
    page().frame(10).serif(GAL, "呐，刚才在走廊里说的事。");
    page().frame(11).serif(GAL, "要是想找人商量，随时联系我哦。");
    page().frame(12).serif(P, "我们才刚认识吧。");
}

}  // namespace tavro

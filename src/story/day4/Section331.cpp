/*
 * Closes on him alone with the memo book, whose last page confirms the surprise she described in
 * Section329; badEndRootFlg is set here too.
 */
#include "story/day4/Section331.h"

namespace tavro {

Section331::Section331(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 331) {
    badEndRootFlg = 1;
    page().frame(1).sleep(0.5).setBGM(31, 1);
    page().frame(3).serif("她没有回头。");
    page().frame(4).serif("走廊里，只剩下她跑远的脚步声。");
    page().frame(5).serif("我的手里，只剩下那本备忘本。");
    page().frame(6).serif("最后一页上，用红笔画着一个大大的爱心。");
    page().frame(7).serif("旁边写着：「一周年！要让他大吃一惊♪」");
    page().frame(9).serif("……我到底，做了什么。");
    page().frame(11).fade();
}

}  // namespace tavro

/*
 * Scripts his walk home past the cafe, where a discarded pay slip contradicts her story.
 */
#include "story/day5/Section417.h"

namespace tavro {

Section417::Section417(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 417) {
    page().frame(1).sleep(0.5).setBGM(1, 1);
    page().frame(2);
    page().frame(2).serif("……回家的路，好像比平时远了很多。");
    page().frame(3);
    page().frame(4).serif(P, "……我到底，想要一个什么样的答案呢。");
    page().frame(5).serif("经过她打工的那家咖啡店时，我停下了脚步。").setPlaySE("SE_GIWAKU2");
    page().frame(6);
    page().frame(7).serif("后门旁边的纸箱里，塞满了废纸和旧传单。");
    page().frame(8).serif("其中一张纸上，印着她的名字。");
    page().frame(9).serif("是这家咖啡店上个月的工资明细表。");
    page().frame(11);
    // The number matters to the plot: 3 days worked in the month against her claim of working
    // there almost daily.
    page().frame(12).serif("出勤天数那一栏，只写着一个「3」。");
    page().frame(13).serif("……她明明说过，几乎每天都来这里打工。");
}

}  // namespace tavro

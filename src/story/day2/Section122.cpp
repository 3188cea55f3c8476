/*
 * Presses the questioning further: he lists what he saw that day and quotes her own words about a
 * secret back at her. The last frame holds no text, only setLimitQ(1), the step after section
 * 120's 0.
 */
#include "story/day2/Section122.h"

namespace tavro {

Section122::Section122(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 122) {
    page().frame(1).sleep(0.5).setBGM(10);
    page().frame(1);
    page().frame(2).serif(P, "你说你在车站那边打工。");
    page().frame(3).serif(P, "可你今天一整天，都在商店街和电影院。");
    page().frame(4).serif(KANO, "你……果然一直在跟踪我？");
    page().frame(5).serif(KANO, "太过分了！");
    page().frame(6).serif(P, "过分的到底是谁？");
    page().frame(7).serif(P, "那个男人摸你头的时候，你还在笑。");
    page().frame(8).serif(KANO, "那是……");
    page().frame(9).serif(P, "「这是我们两个人的秘密」。");
    page().frame(10).serif(P, "你是这么说的吧？");
    page().frame(11).serif(KANO, "你连这个都听到了……");
    page().frame(12).serif(P, "说吧。他到底是谁？");
    page().frame(13).setLimitQ(1);
}

}  // namespace tavro

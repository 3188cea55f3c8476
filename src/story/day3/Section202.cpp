/*
 * Has him watch a programme on lovers' lies whose typical example, being with family, is just what
 * she told him in section 200. He switches it off, and setClearCharaPoint(1) precedes the fade.
 */
#include "story/day3/Section202.h"

namespace tavro {

Section202::Section202(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 202) {
    const std::string tv = "[电视]";
    page().frame(1).sleep(0.5).setBGM(1);
    page().frame(2).serif("我打开电视，随便换着台。");
    page().frame(3).serif("一个情感节目正在播出。");
    page().frame(4).serif(tv, "今天的主题是——「恋人的谎言」。");
    page().frame(6).serif(tv, "据调查，七成的人都曾对恋人撒过谎。");
    page().frame(7).serif(tv, "最常见的谎言是：「我在和家人一起」。");
    page().frame(8).serif(tv, "各位观众，你的恋人今天又在哪里呢？");
    page().frame(10).serif(P, "……这节目是故意的吧。");
    page().frame(11).serif("我关掉了电视。");
    page().frame(12).serif("房间里一下子安静得可怕。");
    page().frame(13).setClearCharaPoint(1);
    page().frame(14).fade();
}

}  // namespace tavro

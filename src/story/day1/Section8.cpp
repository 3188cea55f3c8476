/*
 * Builds up her dizziness on the station bench through short exchanges until he must decide how to
 * help.
 */
#include "story/day1/Section8.h"

namespace tavro {

Section8::Section8(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 8) {
    page().frame(1).sleep(0.5).setBGM(4);
    page().frame(1).serif("车站的长椅上，我们等着末班车。");
    page().frame(2).serif("她忽然把头靠在了我的肩上。");
    page().frame(3).serif(KANO, "……头好晕。");
    page().frame(4).serif("她的脸色有些发白。");
    page().frame(5).serif(P, "你喝了多少？");
    page().frame(6).serif(KANO, "就……几杯而已……");
    page().frame(8).serif(P, "车还有多久来？");
    page().frame(9).serif(KANO, "十五分钟……吧……");
    page().frame(10).serif("她闭着眼睛，呼吸有些急促。");
    page().frame(11).serif("我该怎么做？");
    // Frame numbers may skip, here from 11 to 13, so they can't be read as page counts.
    page().frame(13).setQuestion(2);
}

}  // namespace tavro

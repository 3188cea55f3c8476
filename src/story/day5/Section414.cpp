/*
 * Scripts his wait below her flat, where the early dark window brings back the day's clues and
 * leads to a choice.
 */
#include "story/day5/Section414.h"

namespace tavro {

Section414::Section414(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 414) {
    page().frame(1).sleep(0.5).setBGM(18);
    page().frame(2).serif("她走进了公寓楼的大门。");
    page().frame(4).sleep(0.5);
    page().frame(5).serif(KANO, "到家了给我发消息哦！");
    page().frame(6);
    page().frame(6).fade();
    page().frame(7);
    page().frame(7).fade();
    page().frame(8);
    page().frame(8).serif("她房间的灯，灭了。");
    page().frame(8).serif(P, "……这么快就睡了？");
    page().frame(9).serif("明明才九点半。");
    page().frame(10).serif(P, "（店长的电话。周六的事。礼品店的收据。）");
    page().frame(11).serif("那些事，在脑子里挥之不去。");
    page().frame(12).serif(P, "……我该怎么办？");
    // The last two strings are the choices shown; each carries its own line break.
    page().frame(12).setTp("", "在楼下\n再等一会儿", "回家\n给她打个电话");
}

}  // namespace tavro

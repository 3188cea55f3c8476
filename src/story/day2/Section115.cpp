/*
 * Has him get up during the film, betray himself by kicking a seat and run once she recognises
 * him.
 */
#include "story/day2/Section115.h"

namespace tavro {

Section115::Section115(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 115) {
    page().frame(1).sleep(0.5).setBGM(13);
    page().frame(2).serif("我再也坐不住了。");
    page().frame(3);
    page().frame(4).serif("起身的时候，我不小心踢到了前排的座椅。");
    page().frame(5).serif("「喂！」前排的人回过头来。").setPlaySE("SE_SHOCK").setVib(2, 0.5);
    page().frame(6).serif("银幕的光，照亮了那个人的脸。");
    // The reveal gets a page to itself, so the line about the lit face doesn't give it away.
    page().frame(7).serif("……是她。");
    page().frame(8).serif("她的眼睛睁得大大的，满脸难以置信。");
    page().frame(9).serif("我什么也说不出来，转身就跑。");
    page().frame(10).serif("身后传来她叫我名字的声音。").setBGM(0, 1).setPlaySE("SE_DASH0");
    page().frame(11).fade();
}

}  // namespace tavro

/*
 * Brings him home, lets the gal's message arrive and takes him through the chat app to read it and
 * begin a reply.
 */
#include "story/endings/Section1206.h"

namespace tavro {

Section1206::Section1206(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 1206) {
    page().setBGM(0, 1).sleep(0.5);
    page().frame(1);
    page().frame(1).fade();
    page().frame(3).serif("回到家，我一头倒在了床上。");
    page().frame(4).serif("那个吻，到底是什么意思？");
    page().frame(5).lime_getMsg(G, "我喜欢你。").setVib(3, 0.3);
    // The app is turned to its list before it opens, so the list comes first and the talk follows.
    page().frame(7).lime_toList().lime_open();
    page().frame(8);
    page().frame(9).lime_toTalk(G);
    page().frame(10);
    page().frame(11).serif("只有短短的一句话。");
    page().frame(12).serif("可我盯着那几个字，看了一遍又一遍。");
    page().frame(13).serif("……原来，我早就喜欢上她了。");
    page().frame(14).serif("我慢慢地，按下了回复的按键。");
    page().frame(15).lime_toList().lime_close().infobarClose();
    page().frame(15).fade().setBGM(29, 1);
}

}  // namespace tavro

/*
 * Plays the reply that treats her confession as a joke. Music 7 covers the awkward silence, then
 * fades as she agrees, leaving her forced smile without any.
 */
#include "story/day6/Section519.h"

#include "shell/Main.h"

namespace tavro {

Section519::Section519(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 519) {
    page().frame(1).sleep(0.5).setBGM(21);
    page().frame(2).serif(P, "……别开玩笑了。");
    page().frame(3).serif("我轻轻拨开了她的手。");
    page().frame(4).serif("她沉默了一会儿，坐回了原来的位置。").setBGM(7, 1);
    page().frame(5).serif("包间里，只剩下伴奏的声音。");
    page().frame(7).serif("屏幕上的歌词，一行一行地滚过去。");
    page().frame(8).serif(GAL, "……嗯。开玩笑的。").setBGM(0, 1);
    page().frame(9).serif("她笑了。那是我今天见过的，最勉强的笑容。");
    page().frame(11).setClearCharaPoint(Main::CHARA_NO_GAL);
}

}  // namespace tavro

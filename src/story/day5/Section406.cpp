/*
 * Scripts the choice to say nothing about the receipt: a short farewell on frame 2, after which
 * the picture and music fade out.
 */
#include "story/day5/Section406.h"

#include "shell/Main.h"

namespace tavro {

Section406::Section406(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 406) {
    page().frame(1).sleep(0.5).setBGM(17);
    page().frame(2).serif("我移开了视线，假装什么都没有看到。");
    page().frame(2).serif(KANO, "那我走啦！晚上给你发消息～");
    page().frame(2).setClearCharaPoint(Main::CHARA_NO_KANO);
    page().frame(2).fade().setBGM(0, 1);
}

}  // namespace tavro

/*
 * Scripts the answer in which he cannot say whether he loves her, then lets the quiet cafe show
 * him growing at ease with the gal.
 */
#include "story/day4/Section336.h"

#include "shell/Main.h"

namespace tavro {

Section336::Section336(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 336) {
    page().frame(1).sleep(0.5).setBGM(14);
    page().frame(2).serif(P, "……我不知道。");
    page().frame(3).serif(GAL, "<font size =\"18\">\n（……这样啊）</font>");
    page().frame(4).serif(GAL, "不知道的话，就慢慢想吧。");
    page().frame(4).serif(P, "……嗯。");
    // Sections 333 to 335 end on this call; here the narration runs on to frame 12.
    page().frame(5).setClearCharaPoint(Main::CHARA_NO_GAL);
    page().frame(6).serif("她没有再说什么，只是低头吃着芭菲。");
    page().frame(7).serif("店里放着安静的音乐。");
    page().frame(8).serif("窗外，路灯一盏一盏地亮了起来。");
    page().frame(9);
    page().frame(10).serif("不知道为什么，和她在一起的时候，心里会轻松一点。");
    page().frame(11).serif("……这样是不对的吧。");
    page().frame(11).serif("我明明，是有女朋友的人。");
    page().frame(12).serif(P, "……今天，谢谢你。");
}

}  // namespace tavro

/*
 * Scripts the end of lunch, where small signs pile up: another shift, a hidden phone, a refused
 * escort. Her two bracketed asides tell the player that she is hiding something, while he sees
 * only her haste.
 */
#include "story/day5/Section403.h"

namespace tavro {

Section403::Section403(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 403) {
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(1);
    page().frame(1).fade().setBGM(17, 1);
    page().frame(2);
    page().frame(3).serif(KANO, "啊，对了。");
    page().frame(4).serif(KANO, "这周末，我可能也要打工。");
    page().frame(5).serif(P, "周末也要？");
    page().frame(6).serif(KANO, "嗯，店里人手不够嘛。店长拜托我的。");
    page().frame(7).serif(P, "……最近你好像一直很忙。");
    page().frame(8).serif(KANO, "对不起嘛。等忙完这阵子，我们去哪里玩吧？");
    page().frame(9).serif(P, "去哪里？");
    page().frame(10).serif(KANO, "嗯～游乐园！好久没去了。");
    page().frame(11).serif("她的手机震了一下。");
    page().frame(12).serif("她看了一眼屏幕，飞快地把手机塞进了口袋。");
    page().frame(13).serif(P, "不回吗？");
    // The font markup is part of the string, so the opening and closing tags must stay paired and
    // the inner quotes escaped when the text is edited. Frame 21 uses the same form.
    page().frame(14).serif(KANO, "<font size=\"18\">\n（……怎么偏偏是现在）\n</font>");
    page().frame(15).serif(KANO, "不、不用！待会儿再回就好。");
    page().frame(16).serif(P, "……你脸色不太好。");
    page().frame(17).serif(KANO, "没有啦！我该走了，打工要迟到了。");
    page().frame(18).serif(P, "我送你去车站吧。");
    page().frame(19).serif(KANO, "不用不用！你下午不是还有课吗？");
    page().frame(20).serif("她挥了挥手，小跑着离开了。").setPlaySE("SE_WALK_W");
    page().frame(21).serif(KANO, "<font size=\"18\">\n（……绝对不能让他知道）\n</font>");
    page().frame(22).fade();
}

}  // namespace tavro

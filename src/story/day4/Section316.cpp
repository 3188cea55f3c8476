/*
 * Plays the talk about the senior in short alternating lines, in which she won't name the favour
 * and promises to tell him everything later. Once she has run off, the closing pages are his
 * alone.
 */
#include "story/day4/Section316.h"

namespace tavro {

Section316::Section316(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 316) {
    page().frame(1).sleep(0.5).setBGM(0);
    // The section opens on music argument 0 and changes to 15 only here, so the change falls on
    // his first question.
    page().frame(2).serif(P, "……刚才那个人，是学长吧？").setBGM(15);
    page().frame(3).serif(KANO, "嗯，是啊。");
    page().frame(4).serif(P, "你们最近，好像经常在一起。");
    page().frame(5).serif(KANO, "……你在意这个？");
    page().frame(6).serif(P, "当然在意啊。");
    page().frame(7).serif(KANO, "学长只是在帮我一个忙而已。");
    page().frame(8).serif(P, "什么忙？");
    page().frame(9).serif(KANO, "这个嘛……现在还不能说。");
    page().frame(10).serif(KANO, "是秘密哦。");
    page().frame(11).serif("她竖起食指，抵在了嘴唇前。");
    page().frame(12).serif(P, "……又是秘密。").setBGM(0, 1);
    page().frame(13).serif(KANO, "你不相信我吗？");
    page().frame(14).serif(P, "我……");
    page().frame(15).serif(KANO, "再等我一下下就好。");
    page().frame(16).serif(KANO, "到时候，我一定会全部告诉你的。");
    // The dash has a page without text, so the sound comes before the line that says she left.
    page().frame(17).setPlaySE("SE_DASH0").setBGM(2, 1);
    page().frame(18).serif("她说完，就小跑着离开了。");
    page().frame(19).serif(P, "……全部告诉我，是什么意思啊。");
    page().frame(19).serif("我站在原地，很久都没有动。");
    page().frame(20).fade().setBGM(0, 1);
}

}  // namespace tavro

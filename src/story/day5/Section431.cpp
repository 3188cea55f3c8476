/*
 * He backs down, and the talk ends without any answer about the man or the box. BGM 0 is set on
 * the first page and stays for the whole section, so the ending has no music to change.
 */
#include "story/day5/Section431.h"

namespace tavro {

Section431::Section431(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 431) {
    page().frame(1).sleep(0.5).setBGM(0, 1);
    page().frame(2).serif(P, "……算了。你不想说，就不用说了。");
    page().frame(3).serif(KANO, "……谢谢。");
    page().frame(4).serif(KANO, "我知道，你最近一直很不安。");
    page().frame(5).serif(P, "……嗯。");
    page().frame(6).serif(KANO, "可是，有些事情我现在还不能告诉你。");
    page().frame(7).serif(P, "又是「还不能」吗。");
    page().frame(8).serif(KANO, "……对不起。");
    page().frame(9).serif(KANO, "等时候到了，我一定会全部告诉你的。");
    page().frame(10).serif(P, "……什么时候？");
    page().frame(11).serif(KANO, "很快。……很快的。");
    page().frame(12).serif(P, "……路上小心。");
    // The closing footsteps have no text; his goodbye on the page before is the last line.
    page().frame(13).sleep(2).setPlaySE("SE_WALK_W");
    page().frame(14).sleep(2);
}

}  // namespace tavro

/*
 * Builds the scene from the end of third period up to a choice between calling out to her and
 * following in secret, with one more fade page after the choice.
 */
#include "story/day4/Section303.h"

namespace tavro {

Section303::Section303(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 303) {
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(2, 1);
    page().frame(1);
    page().frame(1).fade();
    page().frame(2);
    page().frame(2).serif("第三节课结束了。");
    page().frame(3).serif("走廊的窗外，我看到了她的身影。");
    page().frame(3).serif("她身边，站着一个高个子的男人。");
    page().frame(4).fade();
    page().frame(5);
    page().frame(5).serif("……是社团的学长。");
    page().frame(6).serif("两个人有说有笑地，朝校门的方向走去。");
    page().frame(7).serif("……要跟上去吗？");
    // The question itself is the line on the page before; this page carries the two answers.
    page().frame(8).setTp("", "叫住她", "悄悄跟上去");
    page().frame(9).fade();
}

}  // namespace tavro

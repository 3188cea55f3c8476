#include "story/day6/Section514.h"

namespace tavro {

// Nothing leads here any more; the scene is kept whole so its record and texts still stand.
Section514::Section514(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 514) {
    page().frame(1).sleep(0.5).setBGM(1, 1);
    page().frame(2).serif(P, "……今天谢谢你。");
    page().frame(3).serif(GAL, "干嘛突然这么客气？");
    page().frame(4).serif(P, "好久没有这样出来玩了。");
    page().frame(5).serif(GAL, "那以后多约你几次好了～");
    page().frame(6).serif(P, "……饶了我吧。");
    page().frame(7).serif(P, "……其实，是真的挺开心的。");
}

}  // namespace tavro

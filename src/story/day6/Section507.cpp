#include "story/day6/Section507.h"

#include "shell/Main.h"

namespace tavro {

// Nothing leads here any more; the scene is kept whole so its record and texts still stand.
Section507::Section507(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 507) {
    page().frame(1).sleep(0.5).setBGM(0, 1);
    page().frame(2).serif(P, "……她对我很温柔。");
    page().frame(3).serif(GAL, "……哦～是吗。");
    page().frame(4).serif(P, "我感冒的时候，她照顾了我一整晚。").setBGM(17, 1);
    page().frame(5).serif(GAL, "……你真的很喜欢她呢。");
    page().frame(6).serif(P, "……大概吧。");
    page().frame(7).serif(GAL, "那就更要弄清楚了。她到底在想什么。");
    page().frame(15).setClearCharaPoint(Main::CHARA_NO_GAL);
    page().frame(8).sleep(0.5).setBGM(0, 1);
}

}  // namespace tavro

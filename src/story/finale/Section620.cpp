/*
 * Scripts her dismissal of what he showed: three of her lines share frame 2, then his answer
 * trails off.
 */
#include "story/finale/Section620.h"

namespace tavro {

Section620::Section620(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 620) {
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(2).serif(KANO, "……就这个？");
    page().frame(2).serif(KANO, "这种东西，能说明什么啊。");
    page().frame(2).serif(KANO, "你拿这个出来，到底想说什么？");
    page().frame(3).serif(P, "我……我只是……");
}

}  // namespace tavro

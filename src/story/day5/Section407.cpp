/*
 * Scripts her surprise visit in the evening, cheerful on the surface while he keeps the afternoon
 * to himself.
 */
#include "story/day5/Section407.h"

namespace tavro {

Section407::Section407(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 407) {
    page().frame(1).setFakeLoad();
    page().frame(1).sleep(0.5).setBGM(0);
    page().frame(2).fade().setBGM(6);
    page().frame(3).serif("傍晚。门铃响了。");
    page().frame(4).serif(KANO, "当当～！打工结束啦！");
    page().frame(5).serif("她提着一大袋食材，站在门口。");
    page().frame(6).serif(P, "……你怎么来了？");
    page().frame(7).serif(KANO, "今天想给你做晚饭嘛。我最近在偷偷练习哦。");
    page().frame(8).serif(P, "练习？");
    page().frame(9).serif(KANO, "嘿嘿，秘密～快让我进去！");
    page().frame(10).serif(P, "……好。");
    // The music stops with this thought, so the unasked question closes the scene in silence.
    page().frame(12).serif(P, "（下午的事，要不要问她呢……）").setBGM(0, 1);
}

}  // namespace tavro

/*
 * Plays the kind answer about her.
 */
#include "story/day3/Section225.h"

namespace tavro {

Section225::Section225(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 225) {
    page().frame(1).sleep(0.5).setBGM(4);
    page().frame(1).serif("「那个辣妹怎么样？」阿杰问我。");
    page().frame(2).serif(P, "……她人挺好的。看起来吵，其实很会照顾人。");
    // The speaker is masked with question marks here, while sections 226 and 227 name her at once.
    page().frame(3).serif("[？？？]", "——嘿嘿，听到了哦～").setBGM(0);
    page().frame(3).fade();
}

}  // namespace tavro

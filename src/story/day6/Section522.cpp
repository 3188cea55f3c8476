/*
 * Plays the reply in which he goes to look for her. Music 17 starts as he decides, and a fade-out
 * follows the clear point.
 */
#include "story/day6/Section522.h"

#include "shell/Main.h"

namespace tavro {

Section522::Section522(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 522) {
    page().frame(1).sleep(0.5).setBGM(0, 1);
    page().frame(2).serif(P, "……果然还是去看看吧。").setBGM(17);
    page().frame(3).serif(GAL, "……你怎么出来了？");
    page().frame(4).serif(P, "你太久没回来，我有点担心。");
    page().frame(5).serif(GAL, "笨蛋……这种时候，别对我这么温柔啊。");
    page().frame(6).setClearCharaPoint(Main::CHARA_NO_GAL);
    page().frame(6).sleep(0.1).setBGM(0, 1);
}

}  // namespace tavro

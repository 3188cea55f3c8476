/*
 * Plays the flattering answer, which flusters them both.
 */
#include "story/day3/Section226.h"

namespace tavro {

Section226::Section226(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 226) {
    page().frame(1).sleep(0.5).setBGM(4);
    page().frame(2).serif(P, "……挺可爱的吧。笑起来的时候。");
    page().frame(3).serif(GAL, "诶？诶诶诶？！你说谁可爱？！").setBGM(0);
    // Vibration goes with his shock; section 227 passes 0.4 where this passes 0.3.
    page().frame(4).serif(P, "你、你怎么在这里？！").setVib(3, 0.3);
    page().frame(5).fade();
}

}  // namespace tavro

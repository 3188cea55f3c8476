/*
 * Turns him back towards home, then knocks him into a stranger carrying the flowers she had been
 * looking at.
 */
#include "story/day2/Section108.h"

namespace tavro {

Section108::Section108(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 108) {
    page().frame(1).sleep(0.5).setBGM(6);
    page().frame(1);
    page().frame(2).serif("我停下脚步，看着她的背影消失在人群里。");
    page().frame(4).serif("……我到底在干什么。").setBGM(0, 1);
    page().frame(5).serif(P, "回家吧。");
    // Sound and shake hang on the collision line; the music changes on the next page, when the
    // stranger speaks.
    page().frame(6).serif("转身的瞬间，我和一个人撞了个满怀。").setPlaySE("SE_SHOCK").setVib(4, 0.5);
    page().frame(7).serif("「抱歉！」对方匆匆走开，手里捧着一束花。").setBGM(12);
    page().frame(8).serif("那束花，和她刚才在花店前看的一模一样。");
    page().frame(9).serif("……是巧合吧。一定是。");
    page().frame(10).fade().setBGM(0, 1);
}

}  // namespace tavro

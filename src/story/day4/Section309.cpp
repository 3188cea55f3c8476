/*
 * Moves the pair out of the ramen shop, with separate sounds for her walk and his run, and ends on
 * a fade with setBGM(0, 1); Section310 opens on music argument 0 too.
 */
#include "story/day4/Section309.h"

namespace tavro {

Section309::Section309(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 309) {
    page().frame(1).sleep(0.5).setBGM(8);
    page().frame(2).serif(GAL, "呐，吃完了陪我去个地方吧！");
    page().frame(2).serif(P, "去哪里？");
    page().frame(3).serif(GAL, "秘密～跟我来就知道啦！");
    page().frame(4).serif(P, "……你们女生，怎么都这么喜欢秘密。");
    page().frame(5).serif("她站起身，踩着高跟鞋走在了前面。").setPlaySE("SE_WALK_W");
    page().frame(6).serif("……总觉得，被她牵着鼻子走了。");
    page().frame(7).serif("我赶紧结了账，追了上去。").setPlaySE("SE_DASH0");
    page().frame(8).fade().setBGM(0, 1);
}

}  // namespace tavro

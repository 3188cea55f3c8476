/*
 * Wakes him in her room and leaves him wondering where she is going so early; the scene is all
 * narration, with no named speaker.
 */
#include "story/day2/Section102.h"

namespace tavro {

Section102::Section102(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 102) {
    page().frame(1).sleep(1.5).setBGM(0);
    page().frame(2).fade().setBGM(5, 1);
    page().frame(3).serif("第二天早上，我在她的房间里醒来。");
    page().frame(3).serif("浴室里传来她哼歌的声音。");
    page().frame(4).serif("过了一会儿，她坐到镜子前，认真地化起了妆。");
    page().frame(5).serif("……要出门吗？这么早。");
}

}  // namespace tavro

/*
 * Has him slip out between two door sounds and then closes the chapter.
 */
#include "story/day1/Section33.h"

namespace tavro {

Section33::Section33(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 33) {
    page().frame(1).sleep(0.5).setBGM(4);
    page().frame(1).fade();
    page().frame(2).serif("我替她关掉了房间的灯。");
    page().frame(5).fade().setPlaySE("SE_DOOR_OPEN");
    page().frame(6).serif(KANO, "……别走……");
    page().frame(7).fade().setPlaySE("SE_DOOR_CLOSE");
    page().frame(8).serif("门在身后关上了。那句话，我假装没有听见。");
    page().frame(8).setClearCharaPoint(1);
    page().frame(8);
    // Assigned after the base constructor has run, so this value stands when construction ends.
    chapEndFlg = 1;
}

}  // namespace tavro

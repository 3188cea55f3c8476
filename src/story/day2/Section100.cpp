#include "story/day2/Section100.h"

#include "shell/FlagManager.h"

namespace tavro {

Section100::Section100(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 100) {
    page().frame(1).sleep(0.1).setBGM(0);
}

// Day 2 opens at her flat only when day 1 ended with the night there.
int Section100::getNextSectionNo(int) {
    const int kanoRoomFlg = flagManager->getObjStat("Section35");
    selectNo = kanoRoomFlg == 0 ? 0 : 1;
    return Section::getNextSectionNo(selectNo);
}

}  // namespace tavro

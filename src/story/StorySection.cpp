/*
 * Fixes each story section to TYPE_NOVEL and looks up its successor by selectNo.
 */
#include "story/StorySection.h"

namespace tavro {

StorySection::StorySection(Main& main, GameHost* gameScene, int startNo, int sectionNo)
    : Section(main, gameScene, TYPE_NOVEL, startNo, sectionNo) {}

int StorySection::getNextSectionNo(int) { return Section::getNextSectionNo(selectNo); }

}  // namespace tavro

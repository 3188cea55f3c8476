#pragma once
// Day 1 opens on campus; the way on follows the answer of the prologue.
#include "story/StorySection.h"

namespace tavro {

class Section1 : public StorySection {
public:
    Section1(Main& main, GameHost* gameScene, int startNo = 0);
    int getNextSectionNo(int bunkiNo = 0) override;
};

}  // namespace tavro

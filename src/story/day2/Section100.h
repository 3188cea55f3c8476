#pragma once
// Day 2 opens by how day 1 ended.
#include "story/StorySection.h"

namespace tavro {

class Section100 : public StorySection {
public:
    Section100(Main& main, GameHost* gameScene, int startNo = 0);
    int getNextSectionNo(int bunkiNo = 0) override;
};

}  // namespace tavro

#pragma once
// Day 3 opens: a free Sunday afternoon alone.
#include "story/StorySection.h"

namespace tavro {

class Section200 : public StorySection {
public:
    Section200(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

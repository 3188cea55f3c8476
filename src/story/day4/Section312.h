#pragma once
// Day 4 ends at the station with the gal.
#include "story/StorySection.h"

namespace tavro {

class Section312 : public StorySection {
public:
    Section312(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// Day 3 ends with the gal's number.
#include "story/StorySection.h"

namespace tavro {

class Section229 : public StorySection {
public:
    Section229(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

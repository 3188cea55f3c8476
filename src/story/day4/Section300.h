#pragma once
// Day 4 opens: thanks to the gal, then her invitation to lunch.
#include "story/StorySection.h"

namespace tavro {

class Section300 : public StorySection {
public:
    Section300(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

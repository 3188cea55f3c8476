#pragma once
// Day 5 ends: the gal finds him on the park bench.
#include "story/StorySection.h"

namespace tavro {

class Section419 : public StorySection {
public:
    Section419(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// Day 6 closes: the river, her ramen shop and the station at night.
#include "story/StorySection.h"

namespace tavro {

class Section536 : public StorySection {
public:
    Section536(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// He pays at the counter before she can.
#include "story/StorySection.h"

namespace tavro {

class Section523 : public StorySection {
public:
    Section523(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

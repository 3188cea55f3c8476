#pragma once
// The early shift tomorrow, and what the man was helping her with.
#include "story/StorySection.h"

namespace tavro {

class Section430 : public StorySection {
public:
    Section430(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

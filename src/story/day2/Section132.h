#pragma once
// He admits he followed her.
#include "story/StorySection.h"

namespace tavro {

class Section132 : public StorySection {
public:
    Section132(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

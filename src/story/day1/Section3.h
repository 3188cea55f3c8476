#pragma once
// The drinking party, and where to sit.
#include "story/StorySection.h"

namespace tavro {

class Section3 : public StorySection {
public:
    Section3(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

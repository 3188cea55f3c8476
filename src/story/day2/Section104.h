#pragma once
// He offers to walk her there.
#include "story/StorySection.h"

namespace tavro {

class Section104 : public StorySection {
public:
    Section104(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

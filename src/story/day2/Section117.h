#pragma once
// He stops at the corner.
#include "story/StorySection.h"

namespace tavro {

class Section117 : public StorySection {
public:
    Section117(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

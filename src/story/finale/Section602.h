#pragma once
// The screenshot, and the man who introduced the cooking class.
#include "story/StorySection.h"

namespace tavro {

class Section602 : public StorySection {
public:
    Section602(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// After the film she takes the back streets.
#include "story/StorySection.h"

namespace tavro {

class Section116 : public StorySection {
public:
    Section116(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

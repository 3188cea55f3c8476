#pragma once
// On his way to the bar alone, and she catches sight of him.
#include "story/StorySection.h"

namespace tavro {

class Section1203 : public StorySection {
public:
    Section1203(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

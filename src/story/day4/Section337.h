#pragma once
// He cannot say a word, and she leaves.
#include "story/StorySection.h"

namespace tavro {

class Section337 : public StorySection {
public:
    Section337(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

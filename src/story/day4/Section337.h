#pragma once
// He cannot say a word, and she leaves.
#include "story/StorySection.h"

namespace tavro {

class Section337 : public StorySection {
public:
    Section337(Main& main, GameScene* gameScene, int startNo = 0);
};

}  // namespace tavro

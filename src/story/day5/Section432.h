#pragma once
// The receipt: she holds the box to her chest.
#include "story/StorySection.h"

namespace tavro {

class Section432 : public StorySection {
public:
    Section432(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

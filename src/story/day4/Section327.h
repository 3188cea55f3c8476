#pragma once
// Her memo book, and what it says.
#include "story/StorySection.h"

namespace tavro {

class Section327 : public StorySection {
public:
    Section327(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

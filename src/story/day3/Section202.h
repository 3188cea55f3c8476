#pragma once
// The television talks about lovers who lie.
#include "story/StorySection.h"

namespace tavro {

class Section202 : public StorySection {
public:
    Section202(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

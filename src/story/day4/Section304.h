#pragma once
// He calls out to her, and she waves and goes.
#include "story/StorySection.h"

namespace tavro {

class Section304 : public StorySection {
public:
    Section304(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

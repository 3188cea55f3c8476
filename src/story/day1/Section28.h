#pragma once
// He owns up to being jealous.
#include "story/StorySection.h"

namespace tavro {

class Section28 : public StorySection {
public:
    Section28(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

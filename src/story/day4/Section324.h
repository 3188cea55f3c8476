#pragma once
// He says it is nothing, and she is called away.
#include "story/StorySection.h"

namespace tavro {

class Section324 : public StorySection {
public:
    Section324(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

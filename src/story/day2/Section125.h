#pragma once
// He lets the last answer stand.
#include "story/StorySection.h"

namespace tavro {

class Section125 : public StorySection {
public:
    Section125(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

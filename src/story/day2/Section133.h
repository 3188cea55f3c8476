#pragma once
// Home again; day 2 ends.
#include "story/StorySection.h"

namespace tavro {

class Section133 : public StorySection {
public:
    Section133(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

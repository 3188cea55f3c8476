#pragma once
// Time ran out: she walks off; day 1 ends.
#include "story/StorySection.h"

namespace tavro {

class Section37 : public StorySection {
public:
    Section37(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

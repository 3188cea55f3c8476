#pragma once
// He leaves quietly; day 1 ends.
#include "story/StorySection.h"

namespace tavro {

class Section33 : public StorySection {
public:
    Section33(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

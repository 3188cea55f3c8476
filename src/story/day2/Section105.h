#pragma once
// He lets her go, then follows.
#include "story/StorySection.h"

namespace tavro {

class Section105 : public StorySection {
public:
    Section105(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

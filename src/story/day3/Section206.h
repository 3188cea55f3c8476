#pragma once
// He declines her call; the mixer goes on.
#include "story/StorySection.h"

namespace tavro {

class Section206 : public StorySection {
public:
    Section206(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

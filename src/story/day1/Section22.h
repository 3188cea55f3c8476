#pragma once
// The club room, after he replied to her.
#include "story/StorySection.h"

namespace tavro {

class Section22 : public StorySection {
public:
    Section22(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

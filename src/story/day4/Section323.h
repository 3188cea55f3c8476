#pragma once
// Alone with her in the club room.
#include "story/StorySection.h"

namespace tavro {

class Section323 : public StorySection {
public:
    Section323(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

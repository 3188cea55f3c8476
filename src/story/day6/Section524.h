#pragma once
// He waits for her in the room.
#include "story/StorySection.h"

namespace tavro {

class Section524 : public StorySection {
public:
    Section524(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

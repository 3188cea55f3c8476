#pragma once
// The run won: what was in her room.
#include "story/StorySection.h"

namespace tavro {

class Section216 : public StorySection {
public:
    Section216(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// Leaving the food court: is he having fun today?
#include "story/StorySection.h"

namespace tavro {

class Section511 : public StorySection {
public:
    Section511(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

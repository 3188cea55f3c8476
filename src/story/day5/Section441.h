#pragma once
// On a park bench at night the gal asks how he is.
#include "story/StorySection.h"

namespace tavro {

class Section441 : public StorySection {
public:
    Section441(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

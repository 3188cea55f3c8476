#pragma once
// Out of the ramen shop, after the gal.
#include "story/StorySection.h"

namespace tavro {

class Section309 : public StorySection {
public:
    Section309(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

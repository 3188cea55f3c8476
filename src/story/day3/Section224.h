#pragma once
// After the mixer: what he makes of the gal.
#include "story/StorySection.h"

namespace tavro {

class Section224 : public StorySection {
public:
    Section224(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

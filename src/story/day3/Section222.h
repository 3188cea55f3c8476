#pragma once
// He only nods to the gal.
#include "story/StorySection.h"

namespace tavro {

class Section222 : public StorySection {
public:
    Section222(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

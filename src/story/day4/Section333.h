#pragma once
// He tells the gal everything.
#include "story/StorySection.h"

namespace tavro {

class Section333 : public StorySection {
public:
    Section333(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

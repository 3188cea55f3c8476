#pragma once
// Every word she said today, one after another.
#include "story/StorySection.h"

namespace tavro {

class Section436 : public StorySection {
public:
    Section436(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

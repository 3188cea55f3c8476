#pragma once
// Bad end: the sock on his coat.
#include "story/StorySection.h"

namespace tavro {

class Section218 : public StorySection {
public:
    Section218(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

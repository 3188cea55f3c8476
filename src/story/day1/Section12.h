#pragma once
// Bad end: he chose to see nothing.
#include "story/StorySection.h"

namespace tavro {

class Section12 : public StorySection {
public:
    Section12(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

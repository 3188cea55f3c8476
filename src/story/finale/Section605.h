#pragma once
// The torn photo, and the last piece of evidence.
#include "story/StorySection.h"

namespace tavro {

class Section605 : public StorySection {
public:
    Section605(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

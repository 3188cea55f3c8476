#pragma once
// The sock, and the day she claims to have forgotten.
#include "story/StorySection.h"

namespace tavro {

class Section604 : public StorySection {
public:
    Section604(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// He fetches her water.
#include "story/StorySection.h"

namespace tavro {

class Section9 : public StorySection {
public:
    Section9(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

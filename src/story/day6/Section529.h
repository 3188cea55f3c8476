#pragma once
// He pretends he saw nothing.
#include "story/StorySection.h"

namespace tavro {

class Section529 : public StorySection {
public:
    Section529(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

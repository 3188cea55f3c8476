#pragma once
// On the bench she feels unwell.
#include "story/StorySection.h"

namespace tavro {

class Section8 : public StorySection {
public:
    Section8(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

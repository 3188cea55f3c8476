#pragma once
// He asks who she was with.
#include "story/StorySection.h"

namespace tavro {

class Section25 : public StorySection {
public:
    Section25(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

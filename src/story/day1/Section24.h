#pragma once
// He asks whether she had fun.
#include "story/StorySection.h"

namespace tavro {

class Section24 : public StorySection {
public:
    Section24(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

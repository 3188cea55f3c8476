#pragma once
// He puts her off: too busy today.
#include "story/StorySection.h"

namespace tavro {

class Section313 : public StorySection {
public:
    Section313(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

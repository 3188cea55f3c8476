#pragma once
// He lets her lean on him.
#include "story/StorySection.h"

namespace tavro {

class Section29 : public StorySection {
public:
    Section29(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

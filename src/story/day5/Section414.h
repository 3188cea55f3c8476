#pragma once
// Her window goes dark far too early; wait below, or go home and call her.
#include "story/StorySection.h"

namespace tavro {

class Section414 : public StorySection {
public:
    Section414(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

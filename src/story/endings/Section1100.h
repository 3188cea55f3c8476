#pragma once
// A month later at the bar: the birthday surprise, her camera, and the gal's drinks.
#include "story/StorySection.h"

namespace tavro {

class Section1100 : public StorySection {
public:
    Section1100(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// He finds the gal on the steps outside; the evening turns the three of them around.
#include "story/StorySection.h"

namespace tavro {

class Section1201 : public StorySection {
public:
    Section1201(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

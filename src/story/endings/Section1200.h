#pragma once
// A month later at the bar: the birthday surprise, until he slips out after the gal.
#include "story/StorySection.h"

namespace tavro {

class Section1200 : public StorySection {
public:
    Section1200(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

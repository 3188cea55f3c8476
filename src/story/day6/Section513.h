#pragma once
// "So-so": she pouts, and he owns up afterwards.
#include "story/StorySection.h"

namespace tavro {

class Section513 : public StorySection {
public:
    Section513(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

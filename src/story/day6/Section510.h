#pragma once
// He brushes the question off.
#include "story/StorySection.h"

namespace tavro {

class Section510 : public StorySection {
public:
    Section510(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

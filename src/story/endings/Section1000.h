#pragma once
// The faithful route opens: she pushes the senior away, and he steps in to shield her.
#include "story/StorySection.h"

namespace tavro {

class Section1000 : public StorySection {
public:
    Section1000(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

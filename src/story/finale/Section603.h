#pragma once
// The student card, and the third day.
#include "story/StorySection.h"

namespace tavro {

class Section603 : public StorySection {
public:
    Section603(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

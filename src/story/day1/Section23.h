#pragma once
// He does not answer her message.
#include "story/StorySection.h"

namespace tavro {

class Section23 : public StorySection {
public:
    Section23(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

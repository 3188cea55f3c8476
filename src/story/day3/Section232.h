#pragma once
// He stays with the mixer.
#include "story/StorySection.h"

namespace tavro {

class Section232 : public StorySection {
public:
    Section232(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// He asks what the job is.
#include "story/StorySection.h"

namespace tavro {

class Section106 : public StorySection {
public:
    Section106(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

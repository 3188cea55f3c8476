#pragma once
// He turns his back on it and runs.
#include "story/StorySection.h"

namespace tavro {

class Section321 : public StorySection {
public:
    Section321(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

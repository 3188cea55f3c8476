#pragma once
// Every way back into the evening meets here.
#include "story/StorySection.h"

namespace tavro {

class Section306 : public StorySection {
public:
    Section306(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// He apologises at the door.
#include "story/StorySection.h"

namespace tavro {

class Section213 : public StorySection {
public:
    Section213(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

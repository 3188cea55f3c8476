#pragma once
// Her errand for the senior after class; out of the door.
#include "story/StorySection.h"

namespace tavro {

class Section302 : public StorySection {
public:
    Section302(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

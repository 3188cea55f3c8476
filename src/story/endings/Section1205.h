#pragma once
// A kiss on the cheek she does not see, and a flustered flight home.
#include "story/StorySection.h"

namespace tavro {

class Section1205 : public StorySection {
public:
    Section1205(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

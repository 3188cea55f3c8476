#pragma once
// He tells the gal it is nothing.
#include "story/StorySection.h"

namespace tavro {

class Section308 : public StorySection {
public:
    Section308(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

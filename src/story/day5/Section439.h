#pragma once
// She cries in the street, and lets go of the box.
#include "story/StorySection.h"

namespace tavro {

class Section439 : public StorySection {
public:
    Section439(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

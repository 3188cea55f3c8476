#pragma once
// She sends him away at the door.
#include "story/StorySection.h"

namespace tavro {

class Section211 : public StorySection {
public:
    Section211(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

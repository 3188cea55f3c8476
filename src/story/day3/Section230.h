#pragma once
// Time ran out: she shuts the door.
#include "story/StorySection.h"

namespace tavro {

class Section230 : public StorySection {
public:
    Section230(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

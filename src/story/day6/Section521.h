#pragma once
// She steps out of the room and does not come back.
#include "story/StorySection.h"

namespace tavro {

class Section521 : public StorySection {
public:
    Section521(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// The gift box: she admits it.
#include "story/StorySection.h"

namespace tavro {

class Section606 : public StorySection {
public:
    Section606(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

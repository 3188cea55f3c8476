#pragma once
// He leaves the cinema before the film ends.
#include "story/StorySection.h"

namespace tavro {

class Section115 : public StorySection {
public:
    Section115(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

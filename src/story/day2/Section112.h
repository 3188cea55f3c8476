#pragma once
// She leaves the cafe with a man.
#include "story/StorySection.h"

namespace tavro {

class Section112 : public StorySection {
public:
    Section112(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

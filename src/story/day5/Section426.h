#pragma once
// He waits below her window, and she comes out again, dressed to go out.
#include "story/StorySection.h"

namespace tavro {

class Section426 : public StorySection {
public:
    Section426(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

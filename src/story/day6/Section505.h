#pragma once
// He lets her choose, and ends up with bags of shopping.
#include "story/StorySection.h"

namespace tavro {

class Section505 : public StorySection {
public:
    Section505(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

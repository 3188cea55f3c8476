#pragma once
// She laughs, the gal speaks up, and he ends it.
#include "story/StorySection.h"

namespace tavro {

class Section607 : public StorySection {
public:
    Section607(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

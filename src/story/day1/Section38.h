#pragma once
// He stays where he is.
#include "story/StorySection.h"

namespace tavro {

class Section38 : public StorySection {
public:
    Section38(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// She goes into a cafe.
#include "story/StorySection.h"

namespace tavro {

class Section110 : public StorySection {
public:
    Section110(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

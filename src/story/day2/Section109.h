#pragma once
// A ticket she dropped.
#include "story/StorySection.h"

namespace tavro {

class Section109 : public StorySection {
public:
    Section109(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// He loses them in the crowd.
#include "story/StorySection.h"

namespace tavro {

class Section113 : public StorySection {
public:
    Section113(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

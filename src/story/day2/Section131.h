#pragma once
// He says he was just passing.
#include "story/StorySection.h"

namespace tavro {

class Section131 : public StorySection {
public:
    Section131(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// The first day: the night of the club dinner.
#include "story/StorySection.h"

namespace tavro {

class Section601 : public StorySection {
public:
    Section601(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// They follow his girlfriend and lose her at the crossing.
#include "story/StorySection.h"

namespace tavro {

class Section527 : public StorySection {
public:
    Section527(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// A week later: the torn card.
#include "story/StorySection.h"

namespace tavro {

class Section332 : public StorySection {
public:
    Section332(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

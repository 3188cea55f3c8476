#pragma once
// The ticket gets him into the cinema.
#include "story/StorySection.h"

namespace tavro {

class Section114 : public StorySection {
public:
    Section114(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

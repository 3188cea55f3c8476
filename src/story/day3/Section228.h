#pragma once
// The gal catches up with him.
#include "story/StorySection.h"

namespace tavro {

class Section228 : public StorySection {
public:
    Section228(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

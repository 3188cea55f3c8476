#pragma once
// The gal's shout, and the accusation.
#include "story/StorySection.h"

namespace tavro {

class Section600 : public StorySection {
public:
    Section600(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

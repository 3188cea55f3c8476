#pragma once
// Morning alone: a photo that sends him running after her.
#include "story/StorySection.h"

namespace tavro {

class Section101 : public StorySection {
public:
    Section101(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// The night after: he calls the girlfriend and decides to trust her.
#include "story/StorySection.h"

namespace tavro {

class Section800 : public StorySection {
public:
    Section800(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

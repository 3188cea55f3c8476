#pragma once
// He asks when her shift ends; she notices how often he asks.
#include "story/StorySection.h"

namespace tavro {

class Section421 : public StorySection {
public:
    Section421(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

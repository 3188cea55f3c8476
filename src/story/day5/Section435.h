#pragma once
// He offers to take her home; she wants to walk alone.
#include "story/StorySection.h"

namespace tavro {

class Section435 : public StorySection {
public:
    Section435(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// Her friends at the cafe; the ticket spent.
#include "story/StorySection.h"

namespace tavro {

class Section128 : public StorySection {
public:
    Section128(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

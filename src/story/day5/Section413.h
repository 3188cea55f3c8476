#pragma once
// Her phone buzzes at her door; the manager, she says, and an early shift tomorrow.
#include "story/StorySection.h"

namespace tavro {

class Section413 : public StorySection {
public:
    Section413(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

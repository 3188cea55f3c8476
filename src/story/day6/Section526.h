#pragma once
// The square: he runs into his girlfriend, alone with a men's-shop bag.
#include "story/StorySection.h"

namespace tavro {

class Section526 : public StorySection {
public:
    Section526(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

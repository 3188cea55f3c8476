#pragma once
// He tells the gal it is none of her business.
#include "story/StorySection.h"

namespace tavro {

class Section311 : public StorySection {
public:
    Section311(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

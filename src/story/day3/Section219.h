#pragma once
// Back at the mixer: the gal arrives.
#include "story/StorySection.h"

namespace tavro {

class Section219 : public StorySection {
public:
    Section219(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

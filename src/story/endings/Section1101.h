#pragma once
// The gal alone, asking the one holding the phone which truth they believe. Ending 4.
#include "story/StorySection.h"

namespace tavro {

class Section1101 : public StorySection {
public:
    Section1101(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

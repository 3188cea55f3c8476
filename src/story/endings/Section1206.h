#pragma once
// Home, and a five-character message from the gal that answers everything.
#include "story/StorySection.h"

namespace tavro {

class Section1206 : public StorySection {
public:
    Section1206(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

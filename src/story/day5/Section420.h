#pragma once
// He asks about the mall straight out; she laughs it off.
#include "story/StorySection.h"

namespace tavro {

class Section420 : public StorySection {
public:
    Section420(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

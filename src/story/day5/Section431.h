#pragma once
// He lets it go; she promises to tell him when the time comes.
#include "story/StorySection.h"

namespace tavro {

class Section431 : public StorySection {
public:
    Section431(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

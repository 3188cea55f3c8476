#pragma once
// He greets the gal politely.
#include "story/StorySection.h"

namespace tavro {

class Section220 : public StorySection {
public:
    Section220(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

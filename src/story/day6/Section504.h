#pragma once
// He picks the black one and is pushed into the fitting room.
#include "story/StorySection.h"

namespace tavro {

class Section504 : public StorySection {
public:
    Section504(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

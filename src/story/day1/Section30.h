#pragma once
// He asks whether she drank too much.
#include "story/StorySection.h"

namespace tavro {

class Section30 : public StorySection {
public:
    Section30(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

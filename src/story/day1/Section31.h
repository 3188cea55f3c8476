#pragma once
// On the way to her flat.
#include "story/StorySection.h"

namespace tavro {

class Section31 : public StorySection {
public:
    Section31(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

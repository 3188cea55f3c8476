#pragma once
// He says nothing about following her.
#include "story/StorySection.h"

namespace tavro {

class Section130 : public StorySection {
public:
    Section130(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

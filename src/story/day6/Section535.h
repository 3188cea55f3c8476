#pragma once
// They watch until the two of them leave together.
#include "story/StorySection.h"

namespace tavro {

class Section535 : public StorySection {
public:
    Section535(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// The interrogation, third question.
#include "story/StorySection.h"

namespace tavro {

class Section17 : public StorySection {
public:
    Section17(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

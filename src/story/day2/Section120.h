#pragma once
// The interrogation, first question.
#include "story/StorySection.h"

namespace tavro {

class Section120 : public StorySection {
public:
    Section120(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

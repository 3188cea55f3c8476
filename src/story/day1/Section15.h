#pragma once
// The interrogation, second question.
#include "story/StorySection.h"

namespace tavro {

class Section15 : public StorySection {
public:
    Section15(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// The interrogation, second question.
#include "story/StorySection.h"

namespace tavro {

class Section122 : public StorySection {
public:
    Section122(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

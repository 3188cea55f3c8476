#pragma once
// The interrogation, first question.
#include "story/StorySection.h"

namespace tavro {

class Section14 : public StorySection {
public:
    Section14(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

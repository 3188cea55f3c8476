#pragma once
// The interrogation, third question.
#include "story/StorySection.h"

namespace tavro {

class Section124 : public StorySection {
public:
    Section124(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// The interrogation, third question.
#include "story/StorySection.h"

namespace tavro {

class Section214 : public StorySection {
public:
    Section214(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

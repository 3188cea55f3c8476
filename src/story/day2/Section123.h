#pragma once
// He backs off after the second question.
#include "story/StorySection.h"

namespace tavro {

class Section123 : public StorySection {
public:
    Section123(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

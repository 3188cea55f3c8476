#pragma once
// Time ran out: she will not answer.
#include "story/StorySection.h"

namespace tavro {

class Section134 : public StorySection {
public:
    Section134(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// Too late for sorry.
#include "story/StorySection.h"

namespace tavro {

class Section330 : public StorySection {
public:
    Section330(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

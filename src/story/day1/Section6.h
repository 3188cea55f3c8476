#pragma once
// Walking her home: the junior leaves, and she teases him.
#include "story/StorySection.h"

namespace tavro {

class Section6 : public StorySection {
public:
    Section6(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// She answers and walks away.
#include "story/StorySection.h"

namespace tavro {

class Section121 : public StorySection {
public:
    Section121(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// Why the mall, and why the senior.
#include "story/StorySection.h"

namespace tavro {

class Section325 : public StorySection {
public:
    Section325(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

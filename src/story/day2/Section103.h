#pragma once
// She is going out today; how to see her off.
#include "story/StorySection.h"

namespace tavro {

class Section103 : public StorySection {
public:
    Section103(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// Some days on: the new phone he gives her. Ending 0.
#include "story/StorySection.h"

namespace tavro {

class Section900 : public StorySection {
public:
    Section900(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

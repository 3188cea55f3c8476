#pragma once
// He calls her cute, and is overheard.
#include "story/StorySection.h"

namespace tavro {

class Section226 : public StorySection {
public:
    Section226(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

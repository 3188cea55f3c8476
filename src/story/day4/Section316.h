#pragma once
// He asks her about the senior.
#include "story/StorySection.h"

namespace tavro {

class Section316 : public StorySection {
public:
    Section316(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

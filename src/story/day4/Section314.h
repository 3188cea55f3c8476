#pragma once
// He asks her about yesterday.
#include "story/StorySection.h"

namespace tavro {

class Section314 : public StorySection {
public:
    Section314(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

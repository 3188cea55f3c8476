#pragma once
// He leaves her door.
#include "story/StorySection.h"

namespace tavro {

class Section215 : public StorySection {
public:
    Section215(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

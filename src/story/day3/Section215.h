#pragma once
// He leaves her door.
#include "story/StorySection.h"

namespace tavro {

class Section215 : public StorySection {
public:
    Section215(Main& main, GameScene* gameScene, int startNo = 0);
};

}  // namespace tavro

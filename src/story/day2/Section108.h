#pragma once
// He gives up and turns back.
#include "story/StorySection.h"

namespace tavro {

class Section108 : public StorySection {
public:
    Section108(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

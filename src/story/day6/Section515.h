#pragma once
// He says he is having fun.
#include "story/StorySection.h"

namespace tavro {

class Section515 : public StorySection {
public:
    Section515(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

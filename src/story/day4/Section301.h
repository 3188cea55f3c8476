#pragma once
// He says yes to lunch.
#include "story/StorySection.h"

namespace tavro {

class Section301 : public StorySection {
public:
    Section301(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

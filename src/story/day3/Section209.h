#pragma once
// He goes back to the mixer.
#include "story/StorySection.h"

namespace tavro {

class Section209 : public StorySection {
public:
    Section209(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

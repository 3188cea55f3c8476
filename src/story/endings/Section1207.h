#pragma once
// Hand in hand with the gal to the birthday she is throwing for him. Ending 5.
#include "story/StorySection.h"

namespace tavro {

class Section1207 : public StorySection {
public:
    Section1207(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

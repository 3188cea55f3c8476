#pragma once
// He tells the gal there was nothing strange.
#include "story/StorySection.h"

namespace tavro {

class Section410 : public StorySection {
public:
    Section410(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// The week's riddles were staged for him, the gal was her accomplice, and why.
#include "story/StorySection.h"

namespace tavro {

class Section1002 : public StorySection {
public:
    Section1002(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// The album shop at the mall, and the photo she left there.
#include "story/StorySection.h"

namespace tavro {

class Section305 : public StorySection {
public:
    Section305(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

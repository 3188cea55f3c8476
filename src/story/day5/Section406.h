#pragma once
// He looks away from the receipt.
#include "story/StorySection.h"

namespace tavro {

class Section406 : public StorySection {
public:
    Section406(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// He asks what the receipt is; she crumples it and leaves.
#include "story/StorySection.h"

namespace tavro {

class Section422 : public StorySection {
public:
    Section422(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

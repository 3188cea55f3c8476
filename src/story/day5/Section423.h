#pragma once
// He picks the receipt up and hands it back.
#include "story/StorySection.h"

namespace tavro {

class Section423 : public StorySection {
public:
    Section423(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// He stays to look after her.
#include "story/StorySection.h"

namespace tavro {

class Section32 : public StorySection {
public:
    Section32(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

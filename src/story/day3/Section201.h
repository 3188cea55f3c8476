#pragma once
// He naps the afternoon away.
#include "story/StorySection.h"

namespace tavro {

class Section201 : public StorySection {
public:
    Section201(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

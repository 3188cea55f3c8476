#pragma once
// He goes straight home.
#include "story/StorySection.h"

namespace tavro {

class Section319 : public StorySection {
public:
    Section319(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// He steps out and asks who the man was.
#include "story/StorySection.h"

namespace tavro {

class Section428 : public StorySection {
public:
    Section428(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

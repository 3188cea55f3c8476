#pragma once
// The train to her place; something about this Saturday she does not finish saying.
#include "story/StorySection.h"

namespace tavro {

class Section412 : public StorySection {
public:
    Section412(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

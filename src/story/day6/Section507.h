#pragma once
// A take on the food-court answer that the story no longer reaches.
#include "story/StorySection.h"

namespace tavro {

class Section507 : public StorySection {
public:
    Section507(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// Evening: she turns up at his door with a bag of groceries.
#include "story/StorySection.h"

namespace tavro {

class Section407 : public StorySection {
public:
    Section407(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// He lets it drop, and she is called away.
#include "story/StorySection.h"

namespace tavro {

class Section326 : public StorySection {
public:
    Section326(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// He goes home alone; day 1 ends.
#include "story/StorySection.h"

namespace tavro {

class Section13 : public StorySection {
public:
    Section13(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// Lunch at the food court: what does he like about his girlfriend?
#include "story/StorySection.h"

namespace tavro {

class Section506 : public StorySection {
public:
    Section506(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// She leaves the box on a bench and runs; inside, a bracelet and a card.
#include "story/StorySection.h"

namespace tavro {

class Section440 : public StorySection {
public:
    Section440(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

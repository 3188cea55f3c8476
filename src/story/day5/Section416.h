#pragma once
// He follows her to the mall, where a man waits at the gift shop.
#include "story/StorySection.h"

namespace tavro {

class Section416 : public StorySection {
public:
    Section416(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

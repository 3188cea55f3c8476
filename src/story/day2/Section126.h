#pragma once
// The run won: the truth about her weekends.
#include "story/StorySection.h"

namespace tavro {

class Section126 : public StorySection {
public:
    Section126(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

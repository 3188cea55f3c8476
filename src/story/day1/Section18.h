#pragma once
// He lets it go after the third question.
#include "story/StorySection.h"

namespace tavro {

class Section18 : public StorySection {
public:
    Section18(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

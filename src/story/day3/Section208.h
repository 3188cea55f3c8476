#pragma once
// He calls her back; nobody answers.
#include "story/StorySection.h"

namespace tavro {

class Section208 : public StorySection {
public:
    Section208(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

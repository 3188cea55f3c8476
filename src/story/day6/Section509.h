#pragma once
// He cannot say what he likes about her any more.
#include "story/StorySection.h"

namespace tavro {

class Section509 : public StorySection {
public:
    Section509(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

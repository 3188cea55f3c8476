#pragma once
// He does not know any more.
#include "story/StorySection.h"

namespace tavro {

class Section336 : public StorySection {
public:
    Section336(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

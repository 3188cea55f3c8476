#pragma once
// He answers with his girlfriend's smile.
#include "story/StorySection.h"

namespace tavro {

class Section508 : public StorySection {
public:
    Section508(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// Her room: the two of them laugh at his call. Ending 3.
#include "story/StorySection.h"

namespace tavro {

class Section801 : public StorySection {
public:
    Section801(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

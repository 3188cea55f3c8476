#pragma once
// The club room: she has gone to the mall with the senior.
#include "story/StorySection.h"

namespace tavro {

class Section320 : public StorySection {
public:
    Section320(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

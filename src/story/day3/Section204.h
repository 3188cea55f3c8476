#pragma once
// A friend calls with an invitation to a mixer.
#include "story/StorySection.h"

namespace tavro {

class Section204 : public StorySection {
public:
    Section204(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

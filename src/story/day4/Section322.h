#pragma once
// Her memo book on the club room desk.
#include "story/StorySection.h"

namespace tavro {

class Section322 : public StorySection {
public:
    Section322(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

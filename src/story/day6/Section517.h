#pragma once
// The karaoke room: she holds him and asks him to go out with her.
#include "story/StorySection.h"

namespace tavro {

class Section517 : public StorySection {
public:
    Section517(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// The club room, after the message went unanswered.
#include "story/StorySection.h"

namespace tavro {

class Section2 : public StorySection {
public:
    Section2(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

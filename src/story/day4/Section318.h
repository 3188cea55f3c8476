#pragma once
// The afternoon lecture.
#include "story/StorySection.h"

namespace tavro {

class Section318 : public StorySection {
public:
    Section318(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

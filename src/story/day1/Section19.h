#pragma once
// The run won: the senior and the club step in.
#include "story/StorySection.h"

namespace tavro {

class Section19 : public StorySection {
public:
    Section19(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

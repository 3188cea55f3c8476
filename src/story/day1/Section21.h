#pragma once
// Bad end: the message meant for someone else.
#include "story/StorySection.h"

namespace tavro {

class Section21 : public StorySection {
public:
    Section21(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// Following them to the gate, and caught.
#include "story/StorySection.h"

namespace tavro {

class Section315 : public StorySection {
public:
    Section315(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

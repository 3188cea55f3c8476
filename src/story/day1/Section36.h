#pragma once
// Prologue ends.
#include "story/StorySection.h"

namespace tavro {

class Section36 : public StorySection {
public:
    Section36(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// The train, her flat, and what to do once she sleeps.
#include "story/StorySection.h"

namespace tavro {

class Section10 : public StorySection {
public:
    Section10(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

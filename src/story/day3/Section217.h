#pragma once
// The kitten, and what barging in cost him.
#include "story/StorySection.h"

namespace tavro {

class Section217 : public StorySection {
public:
    Section217(Main& main, GameHost* gameScene, int startNo = 0);
    void _start() override;
};

}  // namespace tavro

#pragma once
// The photo, and the truth he forced out of her.
#include "story/StorySection.h"

namespace tavro {

class Section329 : public StorySection {
public:
    Section329(Main& main, GameHost* gameScene, int startNo = 0);
    void _start() override;
};

}  // namespace tavro

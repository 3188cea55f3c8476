#pragma once
// He says he trusts her, and she is called away.
#include "story/StorySection.h"

namespace tavro {

class Section328 : public StorySection {
public:
    Section328(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// Alone in the park: he owns up to following her, and she swears she never cheated.
#include "story/StorySection.h"

namespace tavro {

class Section1001 : public StorySection {
public:
    Section1001(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

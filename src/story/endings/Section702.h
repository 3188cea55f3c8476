#pragma once
// The bar: she blames herself, and he takes her in his arms.
#include "story/StorySection.h"

namespace tavro {

class Section702 : public StorySection {
public:
    Section702(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// The bar: she stays in his arms, and he asks her to stay by his side.
#include "story/StorySection.h"

namespace tavro {

class Section703 : public StorySection {
public:
    Section703(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

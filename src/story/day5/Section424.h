#pragma once
// He tells the gal about the receipt.
#include "story/StorySection.h"

namespace tavro {

class Section424 : public StorySection {
public:
    Section424(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

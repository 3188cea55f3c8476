#pragma once
// At the convenience store a receipt from the gift shop slips out of her wallet.
#include "story/StorySection.h"

namespace tavro {

class Section405 : public StorySection {
public:
    Section405(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

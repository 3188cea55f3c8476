#pragma once
// The late train to her flat.
#include "story/StorySection.h"

namespace tavro {

class Section210 : public StorySection {
public:
    Section210(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

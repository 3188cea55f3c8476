#pragma once
// Waiting at the station; she jumps out from behind and drags him off.
#include "story/StorySection.h"

namespace tavro {

class Section501 : public StorySection {
public:
    Section501(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

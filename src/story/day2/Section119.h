#pragma once
// She hands him a ticket of her own.
#include "story/StorySection.h"

namespace tavro {

class Section119 : public StorySection {
public:
    Section119(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

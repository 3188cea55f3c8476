#pragma once
// He asks nothing; she chatters on as if nothing were wrong.
#include "story/StorySection.h"

namespace tavro {

class Section402 : public StorySection {
public:
    Section402(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

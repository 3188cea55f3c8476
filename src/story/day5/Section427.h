#pragma once
// He pretends to run into her; she hurries away.
#include "story/StorySection.h"

namespace tavro {

class Section427 : public StorySection {
public:
    Section427(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

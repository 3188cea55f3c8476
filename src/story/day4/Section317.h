#pragma once
// He makes an excuse, and she runs off.
#include "story/StorySection.h"

namespace tavro {

class Section317 : public StorySection {
public:
    Section317(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// He walks into the cafe after her.
#include "story/StorySection.h"

namespace tavro {

class Section111 : public StorySection {
public:
    Section111(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// She arrives; what to tell her.
#include "story/StorySection.h"

namespace tavro {

class Section129 : public StorySection {
public:
    Section129(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

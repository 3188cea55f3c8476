#pragma once
// She will not show him the box.
#include "story/StorySection.h"

namespace tavro {

class Section434 : public StorySection {
public:
    Section434(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// He calls her a nice girl, and is overheard.
#include "story/StorySection.h"

namespace tavro {

class Section225 : public StorySection {
public:
    Section225(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

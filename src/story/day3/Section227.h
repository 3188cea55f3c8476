#pragma once
// He calls her noisy, and is overheard.
#include "story/StorySection.h"

namespace tavro {

class Section227 : public StorySection {
public:
    Section227(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// The interrogation begins: why is he here?
#include "story/StorySection.h"

namespace tavro {

class Section338 : public StorySection {
public:
    Section338(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

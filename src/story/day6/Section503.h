#pragma once
// He picks the colour his girlfriend once praised, and spoils her mood.
#include "story/StorySection.h"

namespace tavro {

class Section503 : public StorySection {
public:
    Section503(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

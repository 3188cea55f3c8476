#pragma once
// What he showed her proves nothing.
#include "story/StorySection.h"

namespace tavro {

class Section620 : public StorySection {
public:
    Section620(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// While she washes up, the gal asks whether anything about her was strange today.
#include "story/StorySection.h"

namespace tavro {

class Section409 : public StorySection {
public:
    Section409(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// After lunch: a weekend shift, a message she will not answer, and she hurries off.
#include "story/StorySection.h"

namespace tavro {

class Section403 : public StorySection {
public:
    Section403(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

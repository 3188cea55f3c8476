#pragma once
// The mixer with both of them on his mind.
#include "story/StorySection.h"

namespace tavro {

class Section223 : public StorySection {
public:
    Section223(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

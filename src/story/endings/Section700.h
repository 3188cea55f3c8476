#pragma once
// The club dinner: the gal turns up and carries him off.
#include "story/StorySection.h"

namespace tavro {

class Section700 : public StorySection {
public:
    Section700(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

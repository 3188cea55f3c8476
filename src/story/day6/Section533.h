#pragma once
// They listen in from the next table.
#include "story/StorySection.h"

namespace tavro {

class Section533 : public StorySection {
public:
    Section533(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

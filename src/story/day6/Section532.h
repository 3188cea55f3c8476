#pragma once
// In the corner of the cafe: what will he do?
#include "story/StorySection.h"

namespace tavro {

class Section532 : public StorySection {
public:
    Section532(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

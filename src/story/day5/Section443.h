#pragma once
// He tells the gal he is fine; she does not believe him.
#include "story/StorySection.h"

namespace tavro {

class Section443 : public StorySection {
public:
    Section443(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

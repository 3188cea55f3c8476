#pragma once
// Day 5 opens: the gal saw her at the mall, and she says she works this afternoon.
#include "story/StorySection.h"

namespace tavro {

class Section400 : public StorySection {
public:
    Section400(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

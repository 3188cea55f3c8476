#pragma once
// The cafe: his girlfriend at a window table with a man he does not know.
#include "story/StorySection.h"

namespace tavro {

class Section531 : public StorySection {
public:
    Section531(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

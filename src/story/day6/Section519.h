#pragma once
// He tells her not to joke; she smiles it away.
#include "story/StorySection.h"

namespace tavro {

class Section519 : public StorySection {
public:
    Section519(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// Three months on: a programme on cheating and a message on her phone. Ending 2.
#include "story/StorySection.h"

namespace tavro {

class Section704 : public StorySection {
public:
    Section704(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

#pragma once
// Bad end: the card she left behind.
#include "story/StorySection.h"

namespace tavro {

class Section127 : public StorySection {
public:
    Section127(Main& main, GameHost* gameScene, int startNo = 0);
    void _start() override;
};

}  // namespace tavro

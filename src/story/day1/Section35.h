#pragma once
// The night at her flat; day 1 ends.
#include "story/StorySection.h"

namespace tavro {

class Section35 : public StorySection {
public:
    Section35(Main& main, GameHost* gameScene, int startNo = 0);
    void _start() override;
};

}  // namespace tavro

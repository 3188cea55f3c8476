#pragma once
// A month later: ending 1, or on to the gal's route.
#include "story/StorySection.h"

namespace tavro {

class Section608 : public StorySection {
public:
    Section608(Main& main, GameHost* gameScene, int startNo = 0);
    void _start() override;
    int getNextSectionNo(int bunkiNo = 0) override;
};

}  // namespace tavro

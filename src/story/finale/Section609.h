#pragma once
// Without the evidence: she smashes her phone and wins him back.
#include "story/StorySection.h"

namespace tavro {

class Section609 : public StorySection {
public:
    Section609(Main& main, GameHost* gameScene, int startNo = 0);
    int getNextSectionNo(int bunkiNo = 0) override;
};

}  // namespace tavro

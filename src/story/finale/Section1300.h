#pragma once
// The fork of the epilogue: he follows the two of them and watches the embrace.
#include "story/StorySection.h"

namespace tavro {

class Section1300 : public StorySection {
public:
    Section1300(Main& main, GameHost* gameScene, int startNo = 0);
    int getNextSectionNo(int bunkiNo = 0) override;
};

}  // namespace tavro

#pragma once
// The gal takes the blame, he asks about the job; the gal's gauge picks the evening that follows.
#include "story/StorySection.h"

namespace tavro {

class Section1003 : public StorySection {
public:
    Section1003(Main& main, GameHost* gameScene, int startNo = 0);

    // Only a full gal gauge leads to the evening that goes on into day 7; anything less, to the
    // birthday surprise alone. Pending points do not count.
    int getNextSectionNo(int bunkiNo = 0) override;
};

}  // namespace tavro

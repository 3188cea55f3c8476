#pragma once
// She gives in: she quit the cafe, and the man is the senior. Then she ends it.
#include "story/StorySection.h"

namespace tavro {

class Section438 : public StorySection {
public:
    Section438(Main& main, GameHost* gameScene, int startNo = 0);
    void _start() override;
};

}  // namespace tavro

#pragma once
// Outside, she admits it; they part.
#include "story/StorySection.h"

namespace tavro {

class Section20 : public StorySection {
public:
    Section20(Main& main, GameHost* gameScene, int startNo = 0);
    void _start() override;
};

}  // namespace tavro

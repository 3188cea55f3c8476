#pragma once
// The last page of the memo book.
#include "story/StorySection.h"

namespace tavro {

class Section331 : public StorySection {
public:
    Section331(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

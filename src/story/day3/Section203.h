#pragma once
// He chats with her on the phone.
#include "story/StorySection.h"

namespace tavro {

class Section203 : public StorySection {
public:
    Section203(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

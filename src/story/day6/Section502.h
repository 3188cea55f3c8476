#pragma once
// The men's shop: she asks which shirt he would pick.
#include "story/StorySection.h"

namespace tavro {

class Section502 : public StorySection {
public:
    Section502(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

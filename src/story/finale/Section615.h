#pragma once
// The evidence of day 1 is not in his pocket.
#include "story/finale/MissingEvidence.h"

namespace tavro {

class Section615 : public MissingEvidence {
public:
    Section615(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

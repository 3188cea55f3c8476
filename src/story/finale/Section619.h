#pragma once
// The evidence of day 5 is not in his pocket.
#include "story/finale/MissingEvidence.h"

namespace tavro {

class Section619 : public MissingEvidence {
public:
    Section619(Main& main, GameHost* gameScene, int startNo = 0);
};

}  // namespace tavro

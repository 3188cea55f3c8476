#pragma once
// A container clip on a section frame that holds flag-driven pictures (Mono); the section
// refreshes the Monos among its direct children too.
#include "display/Clip.h"

namespace tavro {

class Room : public Clip {
public:
    explicit Room(ClipInit init);
};

}  // namespace tavro

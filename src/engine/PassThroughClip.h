#pragma once
// An overlay that is no touch target itself: presses on it reach what lies beneath, while its
// own interactive children still take theirs.
#include "display/Clip.h"

namespace tavro {

class PassThroughClip : public Clip {
public:
    explicit PassThroughClip(ClipInit init);
};

}  // namespace tavro

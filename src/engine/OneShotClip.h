#pragma once
// A story effect that plays once where it is placed: hidden on its first frame, shown from the
// second, and at rest, still shown, on its stop frame. It plays again only when placed anew.
// The six effect clips of the story differ only in their stop frame.
#include "display/Clip.h"

namespace tavro {

class OneShotClip : public Clip {
public:
    OneShotClip(ClipInit init, int stopFrame);

    const int stopFrame;
};

}  // namespace tavro

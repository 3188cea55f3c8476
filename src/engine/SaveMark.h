#pragma once
// The small "saving" mark that the game scene plays from frame 2 after each save: frames 2 to
// 22, then frames 4 to 22 twice more, then on to the last frame and round to frame 1, which
// stops and hides it. Playing it from frame 2 again while it runs starts it over.
#include "display/Clip.h"

namespace tavro {

class SaveMark : public Clip {
public:
    static constexpr int FRAME_REST = 1;
    static constexpr int FRAME_START = 2;
    static constexpr int FRAME_LOOP_FROM = 4;
    static constexpr int FRAME_LOOP_END = 22;
    static constexpr int REPEATS = 2;  // extra passes of frames 4 to 22

    explicit SaveMark(ClipInit init);

    int cnt = 0;
};

}  // namespace tavro

/*
 * Runs the mark from three frame scripts that share cnt, which counts the jumps back and is zeroed
 * at the start and at rest.
 */
#include "engine/SaveMark.h"

namespace tavro {

SaveMark::SaveMark(ClipInit init) : Clip(std::move(init)) {
    addFrameScript(FRAME_REST, [this] {
        stop();
        setVisible(false);
        cnt = 0;
    });
    addFrameScript(FRAME_START, [this] {
        setVisible(true);
        cnt = 0;
    });
    addFrameScript(FRAME_LOOP_END, [this] {
        if (cnt < REPEATS) {
            gotoAndPlay(FRAME_LOOP_FROM);
            ++cnt;
        }
    });
}

}  // namespace tavro

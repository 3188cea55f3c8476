/*
 * Switches off its own mouse handling from a script on frame 1.
 */
#include "engine/PassThroughClip.h"

namespace tavro {

PassThroughClip::PassThroughClip(ClipInit init) : Clip(std::move(init)) {
    addFrameScript(1, [this] { setMouseEnabled(false); });
}

}  // namespace tavro

/*
 * Ties showing and hiding to two frame scripts, so moving the playhead is enough.
 */
#include "engine/HiddenUntilPlayedClip.h"

namespace tavro {

HiddenUntilPlayedClip::HiddenUntilPlayedClip(ClipInit init) : Clip(std::move(init)) {
    addFrameScript(1, [this] {
        stop();
        setVisible(false);
    });
    addFrameScript(2, [this] { setVisible(true); });
}

}  // namespace tavro

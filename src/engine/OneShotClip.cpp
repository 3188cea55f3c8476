#include "engine/OneShotClip.h"

namespace tavro {

OneShotClip::OneShotClip(ClipInit init, int stopFrame_) : Clip(std::move(init)), stopFrame(stopFrame_) {
    // Frame 1 does not stop: the effect starts as soon as the frame holding it is shown.
    addFrameScript(1, [this] { setVisible(false); });
    addFrameScript(2, [this] { setVisible(true); });
    addFrameScript(stopFrame, [this] { stop(); });
}

}  // namespace tavro

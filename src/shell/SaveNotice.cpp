/*
 * Keeps the notice stopped and hidden on its rest frame; showing it replays it from the start.
 */
#include "shell/SaveNotice.h"

namespace tavro {

SaveNotice::SaveNotice(ClipInit init) : Clip(std::move(init)) {
    addFrameScript(FRAME_REST, [this] {
        stop();
        setVisible(false);
    });
}

void SaveNotice::show() {
    setVisible(true);
    gotoAndPlay(FRAME_START);
}

}  // namespace tavro

/*
 * Hides the clip through a script on its first frame.
 */
#include "engine/DebugPanel.h"

namespace tavro {

DebugPanel::DebugPanel(ClipInit init) : Clip(std::move(init)) {
    addFrameScript(1, [this] { setVisible(false); });
}

}  // namespace tavro

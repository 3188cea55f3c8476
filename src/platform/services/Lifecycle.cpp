/*
 * Passes on only real changes of focus, setting the flag before listeners run, and announces the
 * exit once.
 */
#include "services/Lifecycle.h"

namespace tavro {

void Lifecycle::emitActivate() {
    if (active_) return;
    active_ = true;
    activate_->run();
}

void Lifecycle::emitDeactivate() {
    if (!active_) return;
    active_ = false;
    deactivate_->run();
}

void Lifecycle::emitExiting() {
    if (exited_) return;
    exited_ = true;
    exiting_->run();
}

}  // namespace tavro

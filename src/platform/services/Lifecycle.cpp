#include "services/Lifecycle.h"

namespace tavro {

void Lifecycle::run(const std::vector<Listener>& list) {
    auto copy = list;  // a listener may add another while this runs
    for (auto& fn : copy) fn();
}

void Lifecycle::emitActivate() {
    if (active_) return;
    active_ = true;
    run(activate_);
}

void Lifecycle::emitDeactivate() {
    if (!active_) return;
    active_ = false;
    run(deactivate_);
}

void Lifecycle::emitExiting() {
    if (exited_) return;
    exited_ = true;
    run(exiting_);
}

}  // namespace tavro

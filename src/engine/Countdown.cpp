/*
 * Counts loop steps so that start(2) yields Counted, Counted, Ended, then Idle until the next
 * start.
 */
#include "engine/Countdown.h"

namespace tavro {

void Countdown::start(int steps) {
    running_ = true;
    left_ = steps;
}

Countdown::Step Countdown::step() {
    if (!running_) return Step::Idle;
    if (left_ > 0) {
        --left_;
        return Step::Counted;
    }
    stop();
    return Step::Ended;
}

void Countdown::stop() {
    running_ = false;
    left_ = 0;
}

}  // namespace tavro

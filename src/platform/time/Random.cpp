/*
 * Draws from the installed source if there is one, else from a 64-bit Mersenne Twister; both live
 * in one process-wide state without a lock.
 */
#include "time/Random.h"

#include <random>

namespace tavro {

namespace {
struct State {
    std::mt19937_64 engine;
    std::function<double()> source;
};

State& state() {
    static State s;
    return s;
}

// The top 53 bits as a fraction: exactly representable, never 1.
double fraction(uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }
}  // namespace

double Random::uniform() {
    State& s = state();
    if (s.source) return s.source();
    return fraction(s.engine());
}

// An installed source stays in use; only the engine behind it restarts.
void Random::seed(uint64_t value) { state().engine.seed(value); }

void Random::setSource(std::function<double()> source) { state().source = std::move(source); }

}  // namespace tavro

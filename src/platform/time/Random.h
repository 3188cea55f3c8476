#pragma once
// The process's one source of uniform random reals in [0, 1). The runtime seeds it at start-up
// (fixed when headless, so runs repeat); tests may swap in their own source.
#include <cstdint>
#include <functional>

namespace tavro {

class Random {
public:
    Random() = delete;

    // The next real from the installed source, or else from the engine.
    static double uniform();
    // Restarts the engine's sequence.
    static void seed(uint64_t value);
    // Replaces the engine with a function that must return reals in [0, 1); an empty function
    // goes back to the engine, which keeps its place.
    static void setSource(std::function<double()> source);
};

}  // namespace tavro

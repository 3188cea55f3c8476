#pragma once
// The game's frame rate: every duration of its screens and effects is a count of these frames.
// The application context exposes the same value once it exists.

namespace tavro {

inline constexpr int FRAME_RATE = 28;

}  // namespace tavro

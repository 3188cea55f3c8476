#pragma once
// Channel gain on 16-bit samples. Volumes above 1 are allowed, so the product is clipped to the
// sample range rather than left to wrap around into loud noise.
#include <cstdint>
#include <span>

namespace tavro {

// The highest volume factor a channel takes; beyond it every sample is clipped anyway.
inline constexpr double kMaxVolume = 8.0;

// A volume factor made safe to apply: NaN and negatives become 0, the top is kMaxVolume.
double sanitizeVolume(double volume);

// Multiplies the samples in place by gain, clipping to [-32768, 32767].
void applyGain(std::span<int16_t> samples, double gain);

}  // namespace tavro

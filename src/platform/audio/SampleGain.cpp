/*
 * Limits volume factors and scales 16-bit samples by them; a gain of exactly 1 returns at once and
 * leaves the samples untouched.
 */
#include "audio/SampleGain.h"

#include <algorithm>
#include <cmath>

namespace tavro {

double sanitizeVolume(double volume) {
    if (!(volume > 0)) return 0.0;  // also NaN
    return std::min(volume, kMaxVolume);
}

void applyGain(std::span<int16_t> samples, double gain) {
    if (gain == 1.0) return;
    const float g = float(sanitizeVolume(gain));
    for (int16_t& s : samples) {
        float v = std::round(float(s) * g);
        s = int16_t(std::clamp(v, -32768.0f, 32767.0f));
    }
}

}  // namespace tavro

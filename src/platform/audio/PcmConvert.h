#pragma once
// Conversion of decoded PCM to the one format every Sound is kept in, so the mixer can play a
// sound's buffer as it is.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tavro {

inline constexpr int kSoundRate = 44100;
inline constexpr int kSoundChannels = 2;

// Converts interleaved PCM (format: an SDL audio format code, e.g. unsigned 8-bit, signed
// 16-bit or float 32-bit) at any rate and channel count to 44100 Hz stereo signed 16-bit.
// A trailing partial frame is dropped. Throws std::runtime_error naming `what` on failure.
std::vector<int16_t> convertToSoundPcm(const void* data, size_t bytes, uint16_t format, int rate,
                                       int channels, const std::string& what);

}  // namespace tavro

#pragma once
// Test fixture maker: encodes PCM to an Ogg Vorbis file in memory, so the loader tests need no
// checked-in audio files.
#include <cstdint>
#include <vector>

namespace tavro::test {

std::vector<uint8_t> encodeVorbis(const std::vector<int16_t>& interleaved, int rate, int channels);

}  // namespace tavro::test

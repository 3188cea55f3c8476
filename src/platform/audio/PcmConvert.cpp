/*
 * Converts a whole buffer of PCM in one SDL call. SDL works in place, so the input is copied into
 * a vector with room for the conversion to grow, converted there, and the vector is then cut to
 * the length SDL reports.
 */
#include "audio/PcmConvert.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace tavro {

std::vector<int16_t> convertToSoundPcm(const void* data, size_t bytes, uint16_t format, int rate,
                                       int channels, const std::string& what) {
    const size_t frameBytes = size_t(SDL_AUDIO_BITSIZE(format) / 8) * size_t(std::max(channels, 0));
    // The channel count is checked before it is narrowed to Uint8 below; a negative one has
    // already become a frame size of zero.
    if (frameBytes == 0 || rate <= 0 || channels > 8)
        throw std::runtime_error(what + ": bad audio format");
    bytes -= bytes % frameBytes;
    // Whole buffers at once: SDL's streaming converter drops the last resampled block.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, Uint8(channels), rate, AUDIO_S16SYS, kSoundChannels,
                          kSoundRate) < 0)
        throw std::runtime_error(what + ": cannot convert audio: " + SDL_GetError());
    const size_t room = bytes * size_t(std::max(cvt.len_mult, 1));
    if (room > size_t(std::numeric_limits<int>::max()))
        throw std::runtime_error(what + ": too much audio to convert");
    std::vector<int16_t> out((room + 1) / sizeof(int16_t));
    if (bytes) std::memcpy(out.data(), data, bytes);
    // The input is in the target format already, so the copy is the result.
    if (!cvt.needed) {
        out.resize(bytes / sizeof(int16_t));
        return out;
    }
    cvt.buf = reinterpret_cast<Uint8*>(out.data());
    cvt.len = int(bytes);
    if (SDL_ConvertAudio(&cvt) < 0)
        throw std::runtime_error(what + ": cannot convert audio: " + SDL_GetError());
    out.resize(size_t(cvt.len_cvt) / sizeof(int16_t));
    out.resize(out.size() - out.size() % kSoundChannels);
    return out;
}

}  // namespace tavro

#pragma once
// Reads sound files into Sounds (44100 Hz stereo 16-bit PCM). OGG Vorbis and WAV are told apart
// by their content, not their name. Decoding needs no audio device, so the headless game and a
// desktop without a sound card load the same sounds.
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>

#include "audio/AudioMixer.h"

namespace tavro {

// A file that cannot be read or decoded; the message names the file.
class SoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SoundLoader {
public:
    // Longest sound accepted, so a damaged or hostile file cannot fill memory.
    static constexpr double kMaxMinutes = 10;

    // The Sound's name is the file's stem.
    static Sound load(const std::filesystem::path& file);
    // `name` names the data in errors and becomes the Sound's name.
    static Sound decode(std::span<const uint8_t> bytes, const std::string& name);

private:
    static Sound decodeOgg(std::span<const uint8_t> bytes, const std::string& name);
    static Sound decodeWav(std::span<const uint8_t> bytes, const std::string& name);
};

}  // namespace tavro

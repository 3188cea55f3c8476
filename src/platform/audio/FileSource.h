#pragma once
// A sound file as a sound source, made whole (files do not stream). The file is decoded once when
// the source is made, so that a file that does not decode fails where the sound is asked for; the
// PCM is then dropped, and made again by the mixer's worker when the sound is to play.
#include <filesystem>

#include "audio/AudioMixer.h"
#include "audio/SoundSource.h"

namespace tavro {

class FileSource : public SoundSource {
public:
    // Throws SoundError when the file cannot be read or decoded.
    explicit FileSource(std::filesystem::path file);

    size_t frames() const override { return frames_; }
    Sound make() const override;

private:
    std::filesystem::path file_;
    size_t frames_;
};

}  // namespace tavro

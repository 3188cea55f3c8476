#pragma once
// A sound file as a sound source. A file FileReader can read streams: it is opened here only to
// learn its length, and read a block at a time as it plays, so music from a file is never held
// whole; made whole (an effect), it is that same read from the start. Any other file (an encoding
// only SoundLoader decodes) is decoded once here, so that a file that does not decode fails where
// the sound is asked for; its PCM is then dropped, and made again by the mixer's worker when the
// sound is to play.
#include <filesystem>

#include "audio/AudioMixer.h"
#include "audio/SoundSource.h"

namespace tavro {

class FileSource : public SoundSource {
public:
    // Throws SoundError when the file cannot be read or decoded, or is too long.
    explicit FileSource(std::filesystem::path file);

    size_t frames() const override { return frames_; }
    // Throws SoundError when the file's data turns out damaged.
    Sound make() const override;
    std::unique_ptr<PcmReader> open(size_t from) const override;
    // Whether open() gives readers (music from this file streams).
    bool streams() const { return streams_; }

private:
    std::filesystem::path file_;
    size_t frames_;
    bool streams_;
};

}  // namespace tavro

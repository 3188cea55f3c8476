#pragma once
// Reads a sound file a block at a time as Sound-format PCM (44100 Hz stereo 16-bit), from any
// frame onwards, holding only a block of it: music from a file streams this way instead of being
// decoded whole. Ogg Vorbis and WAV (integer or float PCM) of one or two channels, at any rate;
// another rate is resampled by linear interpolation between the two nearest frames, so the
// output from any point is exactly the whole read's output from that point.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "audio/SoundSource.h"

namespace tavro {

class FileReader : public PcmReader {
public:
    // The file's own frames, decoded a block at a time (FileReader.cpp).
    class Input;

    // Null when the file is not one this reader streams (not an OGG or WAV file, more than two
    // channels, a WAV encoding other than plain PCM or float, a damaged header) or it cannot
    // seek to `from`; SoundLoader decodes or rejects such a file whole.
    static std::unique_ptr<FileReader> open(const std::filesystem::path& file, size_t from);
    ~FileReader() override;

    // The sound's length at 44100 Hz.
    size_t frames() const { return frames_; }
    // True once the file's data turned out damaged: the read stopped short of frames().
    bool damaged() const;

    size_t read(int16_t* out, size_t frames) override;
    void rewind() override;

private:
    FileReader(std::unique_ptr<Input> input, size_t from);
    // Makes the file's frames [i, i + 2) available in buf_ (just i at the end); false when
    // frame i cannot be had.
    bool have(uint64_t i);
    bool seekInput(uint64_t frame);

    std::unique_ptr<Input> input_;
    uint64_t rate_, inputFrames_;
    size_t frames_;
    size_t from_, pos_ = 0;
    // Stereo frames of the file from bufStart_, bufFrames_ of them; raw_ takes a read as decoded.
    std::vector<int16_t> buf_, raw_;
    uint64_t bufStart_ = 0, bufFrames_ = 0, readTo_ = 0;
    bool ended_ = false;
};

}  // namespace tavro

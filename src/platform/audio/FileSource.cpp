/*
 * Turns a sound file into a length, a whole Sound or a reader. The constructor tries FileReader
 * once and keeps the outcome in streams_; make() and open() follow that choice and go back to the
 * file by its path, so no handle is held between calls.
 */
#include "audio/FileSource.h"

#include "audio/FileReader.h"
#include "audio/PcmConvert.h"
#include "audio/SoundLoader.h"

namespace tavro {

namespace {

constexpr double kMaxFrames = SoundLoader::kMaxMinutes * 60 * kSoundRate;

}  // namespace

FileSource::FileSource(std::filesystem::path file) : file_(std::move(file)), frames_(0), streams_(false) {
    if (auto reader = FileReader::open(file_, 0)) {
        frames_ = reader->frames();
        streams_ = true;
    } else {
        frames_ = SoundLoader::load(file_).samples.size() / kSoundChannels;
    }
    if (double(frames_) > kMaxFrames) throw SoundError(file_.string() + ": too long");
}

Sound FileSource::make() const {
    if (!streams_) return SoundLoader::load(file_);
    auto reader = FileReader::open(file_, 0);
    if (!reader) throw SoundError(file_.string() + ": cannot read");
    Sound s;
    s.name = file_.stem().string();
    s.samples.resize(frames_ * kSoundChannels);
    const size_t got = reader->read(s.samples.data(), frames_);
    // frames_ dates from construction, so a file that has become shorter since then ends up here
    // too.
    if (got < frames_ || reader->damaged()) throw SoundError(file_.string() + ": damaged sound data");
    return s;
}

std::unique_ptr<PcmReader> FileSource::open(size_t from) const {
    return streams_ ? FileReader::open(file_, from) : nullptr;
}

}  // namespace tavro

#pragma once
// Where the PCM of a sound comes from when the sound does not hold it itself. The asset library
// makes sounds this way so that nothing is synthesised or decoded on the main thread: an effect's
// PCM is made whole on the mixer's worker, ahead of its play, and kept in a bounded cache; music
// is read a piece at a time as the device pulls it, so no track is ever held whole. Everything
// comes out as Sound-format PCM (44100 Hz stereo 16-bit).
#include <cstddef>
#include <cstdint>
#include <memory>

namespace tavro {

struct Sound;

// Reads a sound from a point onwards. A reader is used by one thread at a time.
class PcmReader {
public:
    virtual ~PcmReader() = default;
    // Fills out with up to `frames` frames (interleaved stereo); fewer only at the sound's end.
    virtual size_t read(int16_t* out, size_t frames) = 0;
    // Back to the frame the reader was opened at; a looping channel rewinds at every pass.
    virtual void rewind() = 0;
};

class SoundSource {
public:
    virtual ~SoundSource() = default;
    // The sound's length in frames, known without making it.
    virtual size_t frames() const = 0;
    // The whole PCM. May take milliseconds (a worker calls it); throws std::runtime_error when
    // the sound cannot be made.
    virtual Sound make() const = 0;
    // A reader from frame `from` (past the end reads nothing), or null for a source that cannot
    // stream and is played whole. Readers are independent of one another, so one sound can stream
    // on several channels. Cheap: no more than seeking.
    virtual std::unique_ptr<PcmReader> open(size_t /*from*/) const { return nullptr; }
};

}  // namespace tavro

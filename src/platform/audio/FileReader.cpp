/*
 * Decodes an Ogg Vorbis or WAV file in steps and hands it out as 44100 Hz stereo. open() picks a
 * decoder by the file's first four bytes; read() maps each output frame to a place in the file,
 * has have() bring in the two frames around it, and interpolates. Two counts run side by side:
 * pos_ is in output frames, while bufStart_ and readTo_ are in the file's own frames. Jumps go
 * through seekInput(), which keeps the decoder and the buffer in step.
 */
#include "audio/FileReader.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

#include "audio/PcmConvert.h"

namespace tavro {

namespace {

// File frames decoded at a time.
constexpr size_t kBlockFrames = 4096;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

uint32_t le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

}  // namespace

// What FileReader needs of a decoder. rate, channels and frames are set before it is handed out
// and stay fixed; read() goes on from the last read or seek and may return fewer frames than
// asked, so have() calls it in a loop.
class FileReader::Input {
public:
    virtual ~Input() = default;
    int rate = 0;
    int channels = 0;  // 1 or 2
    uint64_t frames = 0;
    bool damaged = false;
    // To frame `frame` of the file; false when it cannot go there.
    virtual bool seek(uint64_t frame) = 0;
    // Up to `frames` frames into out, interleaved in the file's channels; 0 at the end, and on
    // damage (which sets `damaged`).
    virtual size_t read(int16_t* out, size_t frames) = 0;
};

namespace {

class OggInput : public FileReader::Input {
public:
    // Null for a stream that is not Vorbis or has more than two channels.
    static std::unique_ptr<OggInput> open(File file) {
        auto in = std::unique_ptr<OggInput>(new OggInput(std::move(file)));
        // The close callback is null because file_ owns the FILE and closes it after the
        // destructor has run ov_clear.
        const ov_callbacks callbacks{&OggInput::readFile, &OggInput::seekFile, nullptr, &OggInput::tellFile};
        if (ov_open_callbacks(in->file_.get(), &in->vf_, nullptr, 0, callbacks) < 0) return nullptr;
        // From here on the destructor must clear vf_, also on the early return below; a failed
        // open leaves nothing to clear.
        in->open_ = true;
        const vorbis_info* info = ov_info(&in->vf_, -1);
        const ogg_int64_t total = ov_pcm_total(&in->vf_, -1);
        if (!info || info->channels < 1 || info->channels > 2 || info->rate <= 0 || total < 0) return nullptr;
        in->rate = int(info->rate);
        in->channels = info->channels;
        in->frames = uint64_t(total);
        return in;
    }
    ~OggInput() override {
        if (open_) ov_clear(&vf_);
    }

    bool seek(uint64_t frame) override { return ov_pcm_seek(&vf_, ogg_int64_t(frame)) == 0; }

    size_t read(int16_t* out, size_t frames) override {
        const int frameBytes = channels * 2;
        for (;;) {
            int link = 0;
            // 65536 is a multiple of both frame sizes (2 and 4 bytes), so the cap never cuts a
            // frame.
            const int bytes = int(std::min<size_t>(frames * size_t(frameBytes), 1 << 16));
            long got = ov_read(&vf_, reinterpret_cast<char*>(out), bytes, std::endian::native == std::endian::big,
                               2, 1, &link);
            if (got == OV_HOLE) continue;  // a gap in the data; decoding resumes after it
            if (got == 0) return 0;
            // Chained streams may differ in rate or channels, but the caller's arithmetic rests on
            // the values found at open(), so a stream that changes them ends the read as damage.
            const vorbis_info* now = ov_info(&vf_, link);
            if (got < 0 || !now || now->rate != rate || now->channels != channels) {
                damaged = true;
                return 0;
            }
            return size_t(got) / size_t(frameBytes);
        }
    }

private:
    explicit OggInput(File file) : file_(std::move(file)) {}

    static size_t readFile(void* out, size_t size, size_t count, void* f) {
        return std::fread(out, size, count, static_cast<std::FILE*>(f));
    }
    static int seekFile(void* f, ogg_int64_t offset, int whence) {
        return fseeko(static_cast<std::FILE*>(f), off_t(offset), whence);
    }
    static long tellFile(void* f) { return long(ftello(static_cast<std::FILE*>(f))); }

    File file_;
    OggVorbis_File vf_{};
    bool open_ = false;
};

// Reads samples straight from the data chunk. at_ is the next frame and moves along with the file
// position, so reads in sequence need no seek.
class WavInput : public FileReader::Input {
public:
    // Null for a file whose chunks do not make a WAV of plain PCM or float in one or two channels.
    static std::unique_ptr<WavInput> open(File file) {
        auto in = std::unique_ptr<WavInput>(new WavInput(std::move(file)));
        return in->readHeader() ? std::move(in) : nullptr;
    }

    bool seek(uint64_t frame) override {
        if (frame > frames) return false;
        at_ = frame;
        return fseeko(file_.get(), off_t(dataAt_ + frame * blockAlign_), SEEK_SET) == 0;
    }

    size_t read(int16_t* out, size_t n) override {
        // Stops at the end of the data chunk, so that chunks after it are not read as sound.
        n = size_t(std::min<uint64_t>(n, frames - at_));
        bytes_.resize(n * blockAlign_);
        const size_t got = std::fread(bytes_.data(), blockAlign_, n, file_.get());
        if (got < n) damaged = true;  // the file is shorter than its data chunk says
        at_ += got;
        const size_t samples = got * size_t(channels), width = bits_ / 8;
        for (size_t i = 0; i < samples; ++i) out[i] = sample(&bytes_[i * width]);
        return got;
    }

private:
    explicit WavInput(File file) : file_(std::move(file)) {}

    bool readHeader() {
        uint8_t head[12];
        if (std::fread(head, 1, 12, file_.get()) != 12 || std::memcmp(head, "RIFF", 4) || std::memcmp(head + 8, "WAVE", 4))
            return false;
        bool haveFormat = false, haveData = false;
        uint64_t dataBytes = 0;
        uint8_t chunk[8];
        // The two chunks may come in either order; the walk ends once both are seen, or when no
        // full chunk header is left.
        while (!(haveFormat && haveData) && std::fread(chunk, 1, 8, file_.get()) == 8) {
            const uint32_t size = le32(chunk + 4);
            const off_t body = ftello(file_.get());
            if (!std::memcmp(chunk, "fmt ", 4)) {
                if (!readFormat(size)) return false;
                haveFormat = true;
            } else if (!std::memcmp(chunk, "data", 4)) {
                dataAt_ = uint64_t(body);
                dataBytes = size;
                haveData = true;
            }
            // Counts from the start of the chunk's body, however much readFormat() consumed.
            // Bodies are padded to an even length: a size of 5 moves on by 6.
            if (fseeko(file_.get(), body + off_t(size) + off_t(size & 1), SEEK_SET) != 0) return false;
        }
        if (!haveFormat || !haveData) return false;
        // A data chunk that claims more than the file holds (a recording cut short) plays what is there.
        if (fseeko(file_.get(), 0, SEEK_END) != 0) return false;
        const uint64_t fileBytes = uint64_t(ftello(file_.get()));
        // With data at byte 44 of a 1044-byte file and a claim of 4000 bytes, 1000 remain: 250
        // frames of 16-bit stereo.
        dataBytes = std::min(dataBytes, fileBytes > dataAt_ ? fileBytes - dataAt_ : 0);
        // readFormat() accepts only formats whose blockAlign_ is at least 1, so this does not
        // divide by zero.
        frames = dataBytes / blockAlign_;
        return seek(0);
    }

    bool readFormat(uint32_t size) {
        uint8_t f[40] = {};
        if (size < 16 || std::fread(f, 1, std::min<size_t>(size, sizeof f), file_.get()) < 16) return false;
        unsigned tag = le16(f);
        channels = le16(f + 2);
        rate = int(le32(f + 4));
        blockAlign_ = le16(f + 12);
        bits_ = le16(f + 14);
        if (tag == 0xFFFE) {  // extensible: the real tag opens the sub-format
            if (size < 40) return false;
            tag = le16(f + 24);
        }
        float_ = tag == 3;
        const bool known = (tag == 1 && (bits_ == 8 || bits_ == 16 || bits_ == 24 || bits_ == 32)) ||
                           (float_ && bits_ == 32);
        // A rate beyond the int range has turned negative and is refused here. The block size must
        // match exactly (6 for 24-bit stereo), since read() takes samples to be packed without
        // padding.
        return known && (channels == 1 || channels == 2) && rate > 0 &&
               blockAlign_ == unsigned(channels) * bits_ / 8;
    }

    // One little-endian sample as 16 bits, as SDL's converter makes it.
    int16_t sample(const uint8_t* p) const {
        if (float_) {
            float v;
            uint32_t raw = le32(p);
            std::memcpy(&v, &raw, 4);
            if (v >= 1.0f) return 32767;
            if (v <= -1.0f) return -32768;
            return int16_t(v * 32767.0f);
        }
        switch (bits_) {
            // 8-bit WAV is unsigned with silence at 128: flipping the top bit turns 128 into 0,
            // 255 into 32512 and 0 into -32768.
            case 8: return int16_t((p[0] ^ 0x80) << 8);
            case 16: return int16_t(le16(p));
            default: return int16_t(le16(p + bits_ / 8 - 2));  // the top 16 bits
        }
    }

    File file_;
    uint64_t dataAt_ = 0, at_ = 0;
    unsigned blockAlign_ = 0, bits_ = 0;
    bool float_ = false;
    std::vector<uint8_t> bytes_;
};

}  // namespace

std::unique_ptr<FileReader> FileReader::open(const std::filesystem::path& file, size_t from) {
    File f(std::fopen(file.c_str(), "rb"));
    if (!f) return nullptr;
    char magic[4] = {};
    if (std::fread(magic, 1, 4, f.get()) != 4 || fseeko(f.get(), 0, SEEK_SET) != 0) return nullptr;
    std::unique_ptr<Input> input;
    if (!std::memcmp(magic, "OggS", 4)) input = OggInput::open(std::move(f));
    else if (!std::memcmp(magic, "RIFF", 4)) input = WavInput::open(std::move(f));
    if (!input) return nullptr;
    auto reader = std::unique_ptr<FileReader>(new FileReader(std::move(input), from));
    if (reader->pos_ < reader->frames_ && !reader->seekInput(uint64_t(reader->pos_) * reader->rate_ / kSoundRate))
        return nullptr;
    return reader;
}

// Members are initialised in the header's order, and later ones use earlier ones, so that order
// matters. A file of 1000 frames at 22050 Hz gives frames_ 2000; a start past the end becomes the
// end.
FileReader::FileReader(std::unique_ptr<Input> input, size_t from)
    : input_(std::move(input)),
      rate_(uint64_t(input_->rate)),
      inputFrames_(input_->frames),
      frames_(size_t(inputFrames_ * kSoundRate / rate_)),
      from_(std::min(from, frames_)),
      pos_(from_),
      buf_(kBlockFrames * kSoundChannels),
      raw_(kBlockFrames * kSoundChannels) {}

FileReader::~FileReader() = default;

bool FileReader::damaged() const { return input_->damaged; }

// Empties the buffer at the new place, so that bufStart_ + bufFrames_ equals readTo_ again, and
// lets have() read on after an earlier end.
bool FileReader::seekInput(uint64_t frame) {
    bufStart_ = readTo_ = frame;
    bufFrames_ = 0;
    ended_ = false;
    return input_->seek(frame);
}

// The buffer always ends where the input stands (readTo_); it moves on a block at a time.
bool FileReader::have(uint64_t i) {
    // With frames 0 to 4095 buffered, i = 4095 wants everything up to 4097, so frame 4095 moves to
    // the front and the block fills up behind it.
    const uint64_t want = std::min(i + 2, inputFrames_);
    if (i >= bufStart_ && want <= readTo_) return true;
    if (i < bufStart_ && !seekInput(i)) return false;
    // Keep what is still ahead of i, skip the input up to i, then fill the block.
    const uint64_t keep = i < readTo_ ? readTo_ - i : 0;
    std::copy_n(buf_.begin() + ptrdiff_t((bufFrames_ - keep) * kSoundChannels), keep * kSoundChannels, buf_.begin());
    bufStart_ = i;
    bufFrames_ = keep;
    const size_t channels = size_t(input_->channels);
    while (!ended_ && bufFrames_ < kBlockFrames) {
        // i can lie past readTo_ when the file's rate is above 44100: at 96000 Hz it goes 0, 2, 4,
        // 6. Frames passed over are decoded into raw_ and dropped, without a seek.
        const uint64_t skip = i > readTo_ ? i - readTo_ : 0;
        const uint64_t room = skip ? std::min<uint64_t>(skip, kBlockFrames) : kBlockFrames - bufFrames_;
        const size_t ask = size_t(std::min(room, inputFrames_ - readTo_));
        const size_t got = ask ? input_->read(raw_.data(), ask) : 0;
        if (got == 0) {
            ended_ = true;
            break;
        }
        readTo_ += got;
        if (skip) continue;
        int16_t* to = buf_.data() + bufFrames_ * kSoundChannels;
        for (size_t k = 0; k < got; ++k, to += kSoundChannels) {
            to[0] = raw_[k * channels];
            // For mono, channels - 1 is 0, so both sides get the same sample.
            to[1] = raw_[k * channels + channels - 1];
        }
        bufFrames_ += got;
    }
    return i >= bufStart_ && i < bufStart_ + bufFrames_;
}

size_t FileReader::read(int16_t* out, size_t n) {
    size_t done = 0;
    for (; done < n && pos_ < frames_; ++done, ++pos_) {
        // Worked out afresh from pos_, so no rounding error builds up. At 22050 Hz, pos_ 3 gives p
        // = 66150, i = 1 and frac = 22050: halfway between frames 1 and 2.
        const uint64_t p = uint64_t(pos_) * rate_, i = p / kSoundRate, frac = p % kSoundRate;
        if (!have(i)) break;  // damaged data: the reader ends early
        const int16_t* a = &buf_[size_t(i - bufStart_) * kSoundChannels];
        // The file's last frame has no successor and is held.
        const int16_t* b = i + 1 < bufStart_ + bufFrames_ ? a + kSoundChannels : a;
        for (int c = 0; c < kSoundChannels; ++c)
            out[done * kSoundChannels + size_t(c)] =
                int16_t(a[c] + (int64_t(b[c]) - a[c]) * int64_t(frac) / kSoundRate);
    }
    return done;
}

void FileReader::rewind() {
    // Back to where open() was told to start, not to the file's beginning, so each pass of a loop
    // repeats the same stretch.
    pos_ = from_;
    if (pos_ < frames_) seekInput(uint64_t(pos_) * rate_ / kSoundRate);
}

}  // namespace tavro

/*
 * Turns a file or a block of bytes into a Sound. The whole input sits in memory, its first four
 * bytes choose the decoder, and both decoders pass raw PCM to makeSound for conversion to the
 * mixer's format. Input size is checked before decoding and length before conversion, and the
 * failures found on the way are thrown as SoundError. Nothing is kept between calls.
 */
#include "audio/SoundLoader.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

#include "audio/PcmConvert.h"

namespace tavro {

namespace {

// 134,217,728 bytes, which also fits the int that decodeWav has to pass to SDL.
constexpr uintmax_t kMaxFileBytes = uintmax_t(128) << 20;

// The array of five is four characters and the terminator, which is not compared.
bool startsWith(std::span<const uint8_t> bytes, const char (&magic)[5]) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), magic, 4) == 0;
}

// At 44100 Hz this is 10 * 60 * 44100 = 26,460,000 frames.
double maxFrames(int rate) { return SoundLoader::kMaxMinutes * 60.0 * rate; }

Sound makeSound(const std::string& name, const void* pcm, size_t bytes, uint16_t format,
                int rate, int channels) {
    Sound s;
    s.name = name;
    try {
        s.samples = convertToSoundPcm(pcm, bytes, format, rate, channels, name);
    } catch (const std::runtime_error& e) {
        // Rethrown so that callers have one exception type to catch for a bad sound.
        throw SoundError(e.what());
    }
    return s;
}

// vorbisfile reads through these from the bytes in memory.
struct MemoryReader {
    // Not owned: the bytes must outlive the reader.
    std::span<const uint8_t> bytes;
    size_t pos = 0;

    static size_t read(void* out, size_t size, size_t count, void* self) {
        auto* r = static_cast<MemoryReader*>(self);
        if (size == 0) return 0;
        // Whole items only, as fread does. With 10 bytes left, size 4 and count 5, it copies 2
        // items and leaves 2 bytes unread.
        size_t items = std::min(count, (r->bytes.size() - r->pos) / size);
        std::memcpy(out, r->bytes.data() + r->pos, items * size);
        r->pos += items * size;
        return items;
    }
    static int seek(void* self, ogg_int64_t offset, int whence) {
        auto* r = static_cast<MemoryReader*>(self);
        ogg_int64_t base = whence == SEEK_CUR ? ogg_int64_t(r->pos)
                           : whence == SEEK_END ? ogg_int64_t(r->bytes.size())
                                                : 0;
        ogg_int64_t to = base + offset;
        // The end itself is a valid position. Keeping pos within the size is what stops the
        // subtraction in read from wrapping; a refused seek leaves pos where it was.
        if (to < 0 || to > ogg_int64_t(r->bytes.size())) return -1;
        r->pos = size_t(to);
        return 0;
    }
    static long tell(void* self) { return long(static_cast<MemoryReader*>(self)->pos); }
};

struct VorbisFile {
    OggVorbis_File file{};
    bool open = false;
    ~VorbisFile() {
        // ov_clear is only for a file that opened, hence the flag, which decodeOgg sets after a
        // successful open.
        if (open) ov_clear(&file);
    }
};

}  // namespace

Sound SoundLoader::load(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::error_code ec;
    // The error_code form does not throw filesystem_error, so the failure can be reported as a
    // SoundError.
    uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) throw SoundError(name + ": cannot read: " + ec.message());
    // Checked before the buffer is allocated.
    if (size > kMaxFileBytes) throw SoundError(name + ": file too large");
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size)))
        throw SoundError(name + ": cannot read");
    Sound s = decode(bytes, name);
    // Errors in decoding carry the full path; only the finished Sound gets the short name.
    s.name = file.stem().string();
    return s;
}

Sound SoundLoader::decode(std::span<const uint8_t> bytes, const std::string& name) {
    if (bytes.size() > kMaxFileBytes) throw SoundError(name + ": file too large");
    if (startsWith(bytes, "OggS")) return decodeOgg(bytes, name);
    if (startsWith(bytes, "RIFF")) return decodeWav(bytes, name);
    throw SoundError(name + ": not an OGG or WAV file");
}

Sound SoundLoader::decodeOgg(std::span<const uint8_t> bytes, const std::string& name) {
    MemoryReader reader{bytes};
    // The null close callback leaves the reader and its bytes to this function.
    const ov_callbacks callbacks{&MemoryReader::read, &MemoryReader::seek, nullptr,
                                 &MemoryReader::tell};
    VorbisFile vf;
    if (ov_open_callbacks(&reader, &vf.file, nullptr, 0, callbacks) < 0)
        throw SoundError(name + ": not an Ogg Vorbis stream");
    vf.open = true;
    const vorbis_info* info = ov_info(&vf.file, -1);
    if (!info || info->channels < 1) throw SoundError(name + ": bad Vorbis header");
    const int rate = int(info->rate), channels = info->channels;
    // ov_read is asked for 2-byte samples below, so a stereo frame is 4 bytes.
    const size_t frameBytes = size_t(channels) * 2;

    std::vector<uint8_t> pcm;
    char buf[8192];
    for (;;) {
        int link = 0;
        long got = ov_read(&vf.file, buf, sizeof buf, 0 /* little-endian */, 2, 1, &link);
        if (got == 0) break;
        if (got == OV_HOLE) continue;  // a gap in the data; decoding resumes after it
        if (got < 0) throw SoundError(name + ": damaged Vorbis data");
        // A chained stream can change its rate or channels from link to link. The PCM is gathered
        // as one run with one format, so a changed link would play at the wrong speed or with its
        // channels mixed up.
        const vorbis_info* now = ov_info(&vf.file, link);
        if (!now || now->rate != rate || now->channels != channels)
            throw SoundError(name + ": the stream changes its format midway");
        pcm.insert(pcm.end(), buf, buf + got);
        // Tested after every block, so the buffer passes the limit by one block at most before
        // decoding stops.
        if (double(pcm.size() / frameBytes) > maxFrames(rate))
            throw SoundError(name + ": too long");
    }
    return makeSound(name, pcm.data(), pcm.size(), AUDIO_S16LSB, rate, channels);
}

Sound SoundLoader::decodeWav(std::span<const uint8_t> bytes, const std::string& name) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_AudioSpec spec{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    // The 1 makes SDL close rw, whether or not the load succeeds.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buf, &len))
        throw SoundError(name + ": bad WAV file: " + SDL_GetError());
    // Frees SDL's buffer on every way out, including a throw from the checks below or from
    // makeSound.
    std::unique_ptr<Uint8, void (*)(Uint8*)> owned(buf, SDL_FreeWAV);
    // 16-bit stereo gives 16 / 8 * 2 = 4. A zero must be refused before the division that follows.
    const size_t frameBytes = size_t(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (frameBytes == 0 || spec.freq <= 0) throw SoundError(name + ": bad WAV format");
    if (double(len / frameBytes) > maxFrames(spec.freq)) throw SoundError(name + ": too long");
    return makeSound(name, buf, len, spec.format, spec.freq, spec.channels);
}

}  // namespace tavro

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include <malloc.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVRO_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TAVRO_ASAN 1
#endif
#ifdef TAVRO_ASAN
// The sanitizer's allocator keeps its own books (glibc's are empty under it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "VorbisEncoder.h"
#include "audio/FileReader.h"
#include "audio/FileSource.h"
#include "audio/SoundLoader.h"

using namespace tavro;
namespace fs = std::filesystem;

namespace {

// A tune that moves in pitch and level, different in each channel, so a misplaced block, a
// swapped channel or a wrong rate shows in the samples.
std::vector<int16_t> tune(int rate, int channels, double seconds) {
    std::vector<int16_t> pcm;
    const int frames = int(rate * seconds);
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        for (int c = 0; c < channels; ++c) {
            const double f = 220.0 * (c + 1) + 110.0 * std::sin(t * 3);
            pcm.push_back(int16_t((0.3 + 0.2 * std::sin(t * 7 + c)) * 32767 * std::sin(2 * std::numbers::pi * f * t)));
        }
    }
    return pcm;
}

void put(std::vector<uint8_t>& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

// A WAV file of the samples in the given width (8, 16 or 24-bit integers, or 32-bit float),
// with a chunk the reader must step over before the data.
std::vector<uint8_t> wav(const std::vector<int16_t>& pcm, int rate, int channels, int bits, bool isFloat = false) {
    std::vector<uint8_t> data;
    for (int16_t s : pcm) {
        if (isFloat) {
            float v = float(s) / 32768.0f;
            uint32_t u;
            std::memcpy(&u, &v, 4);
            put(data, u, 4);
        } else if (bits == 8) {
            data.push_back(uint8_t((s >> 8) + 128));
        } else {
            put(data, uint32_t(int32_t(s) << (bits - 16)), bits / 8);
        }
    }
    std::vector<uint8_t> b;
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    tag("RIFF");
    put(b, uint32_t(4 + 8 + 16 + 8 + 3 + 1 + 8 + data.size()), 4);
    tag("WAVE");
    tag("fmt ");
    put(b, 16, 4);
    put(b, isFloat ? 3 : 1, 2);
    put(b, uint32_t(channels), 2);
    put(b, uint32_t(rate), 4);
    put(b, uint32_t(rate * channels * bits / 8), 4);
    put(b, uint32_t(channels * bits / 8), 2);
    put(b, uint32_t(bits), 2);
    tag("LIST");  // odd-sized, so padded
    put(b, 3, 4);
    b.insert(b.end(), {'a', 'b', 'c', 0});
    tag("data");
    put(b, uint32_t(data.size()), 4);
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// Heap bytes in use now, by whichever allocator the test runs on.
size_t heapInUse() {
#ifdef TAVRO_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

class FileReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tavro-filereader-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path write(const std::string& name, const std::vector<uint8_t>& bytes) {
        fs::path p = dir / name;
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return p;
    }
    // Everything a reader from `from` gives, read in blocks of uneven sizes.
    static std::vector<int16_t> readAll(PcmReader& r) {
        std::vector<int16_t> out;
        const size_t sizes[] = {1, 333, 4096, 5000, 2};
        for (size_t k = 0;; ++k) {
            const size_t want = sizes[k % std::size(sizes)];
            std::vector<int16_t> block(want * 2);
            const size_t got = r.read(block.data(), want);
            out.insert(out.end(), block.begin(), block.begin() + ptrdiff_t(got * 2));
            if (got < want) return out;
        }
    }
    fs::path dir;
};

// Streamed from any point, in any block sizes, and after a rewind, a file gives exactly the
// samples of its whole decode from that point. At 44100 Hz that decode is the loader's own
// (within the rounding of the loader's float conversion, for formats it converts).
TEST_F(FileReaderTest, StreamedSamplesAreTheWholeDecodes) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        size_t frames;  // at 44100 Hz
        int loaderTolerance;  // how far from the loader's samples; -1: another rate, not compared
    };
    const Case cases[] = {
        {"stereo.ogg", test::encodeVorbis(tune(44100, 2, 1.5), 44100, 2), 66150, 0},
        {"mono22050.ogg", test::encodeVorbis(tune(22050, 1, 1.0), 22050, 1), 44100, -1},
        {"s16-stereo.wav", wav(tune(44100, 2, 0.5), 44100, 2, 16), 22050, 0},
        {"u8-mono.wav", wav(tune(44100, 1, 0.5), 44100, 1, 8), 22050, 256},
        {"s24-stereo48000.wav", wav(tune(48000, 2, 0.5), 48000, 2, 24), 22050, -1},
        {"f32-mono.wav", wav(tune(44100, 1, 0.5), 44100, 1, 32, true), 22050, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = write(c.name, c.bytes);
        FileSource source(file);
        ASSERT_TRUE(source.streams());
        ASSERT_EQ(source.frames(), c.frames);
        const Sound whole = source.make();
        ASSERT_EQ(whole.samples.size(), c.frames * 2);
        if (c.loaderTolerance == 0) {
            EXPECT_EQ(whole.samples, SoundLoader::load(file).samples);
        } else if (c.loaderTolerance > 0) {
            const Sound loaded = SoundLoader::load(file);
            ASSERT_EQ(loaded.samples.size(), whole.samples.size());
            int most = 0;
            for (size_t i = 0; i < loaded.samples.size(); ++i)
                most = std::max(most, std::abs(int(whole.samples[i]) - loaded.samples[i]));
            EXPECT_LE(most, c.loaderTolerance);
        }

        for (size_t from : {size_t(0), size_t(1), size_t(12345), c.frames - 3, c.frames}) {
            SCOPED_TRACE(from);
            auto reader = source.open(from);
            ASSERT_TRUE(reader);
            const std::vector<int16_t> expected(whole.samples.begin() + ptrdiff_t(from * 2), whole.samples.end());
            EXPECT_EQ(readAll(*reader), expected);
            reader->rewind();  // a looping channel's next pass
            EXPECT_EQ(readAll(*reader), expected);
        }
    }
}

// Another rate is resampled, not played at the wrong speed: a 48 kHz file's tune lands where
// the loader's own converter puts it.
TEST_F(FileReaderTest, AnotherRateKeepsItsPitchAndLength) {
    const fs::path file = write("s16-48000.wav", wav(tune(48000, 2, 1.0), 48000, 2, 16));
    const Sound streamed = FileSource(file).make();
    const Sound loaded = SoundLoader::load(file);
    ASSERT_NEAR(double(streamed.samples.size()), double(loaded.samples.size()), 2 * 64);
    double error = 0, level = 0;
    for (size_t i = 4410 * 2; i < loaded.samples.size() - 4410 * 2; ++i) {
        error += std::abs(double(streamed.samples[i]) - loaded.samples[i]);
        level += std::abs(double(loaded.samples[i]));
    }
    EXPECT_LT(error / level, 0.05);
}

// A track streamed to its end holds a block of it, never the whole: the heap never grows by more
// than a small part of the track's PCM while it plays.
TEST_F(FileReaderTest, StreamingHoldsABlockNotTheTrack) {
    const double seconds = 20;
    const fs::path file = write("long.ogg", test::encodeVorbis(tune(44100, 2, seconds), 44100, 2));
    const size_t trackBytes = size_t(seconds * 44100) * 2 * sizeof(int16_t);
    FileSource source(file);
    ASSERT_TRUE(source.streams());
    const size_t before = heapInUse();
    size_t most = before, frames = 0;
    {
        auto reader = source.open(0);
        std::vector<int16_t> block(1024 * 2);
        for (size_t got; (got = reader->read(block.data(), 1024)) > 0;) {
            frames += got;
            most = std::max(most, heapInUse());
        }
    }
    EXPECT_EQ(frames, source.frames());
    EXPECT_LT(most - before, trackBytes / 10) << "of a track of " << trackBytes << " bytes";
}

// What the reader does not stream, the loader decodes whole, as before: the source still plays.
TEST_F(FileReaderTest, FilesItCannotStreamFallBackToTheLoader) {
    // Four channels: the loader mixes them down; the reader leaves them to it.
    const fs::path quad = write("quad.wav", wav(tune(44100, 4, 0.25), 44100, 4, 16));
    EXPECT_FALSE(FileReader::open(quad, 0));
    FileSource source(quad);
    EXPECT_FALSE(source.streams());
    EXPECT_FALSE(source.open(0));
    EXPECT_EQ(source.make().samples.size(), source.frames() * 2);
    EXPECT_NEAR(double(source.frames()), 11025, 1);

    const std::string text = "not a sound at all";
    EXPECT_THROW(FileSource(write("text.ogg", {text.begin(), text.end()})), SoundError);
}

}  // namespace

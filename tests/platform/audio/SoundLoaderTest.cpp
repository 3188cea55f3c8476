/*
 * Builds WAV and Ogg Vorbis sounds in memory and checks that SoundLoader turns them into 16-bit
 * stereo at 44100 Hz, with the right length, level and channels. WAV bytes come from small helpers
 * that write the header field by field, Ogg bytes from the test encoder. Most tests hand the bytes
 * straight to decode with a name; those on the SoundFiles fixture write them to a temporary
 * directory and go through load. Bad input must end in a SoundError whose text holds the name or
 * path given.
 */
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

#include <SDL.h>
#include <unistd.h>

#include "VorbisEncoder.h"
#include "audio/SoundLoader.h"

using namespace tavro;
namespace fs = std::filesystem;

namespace {

// Low byte first, since WAV fields are little-endian: 0x1234 goes out as 34 12. Shifting gives the
// same bytes on a host of either byte order.
void put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
    put16(b, uint16_t(v));
    put16(b, uint16_t(v >> 16));
}
// Copies exactly four bytes and no terminator, so a tag must have four characters; that is why
// "fmt " carries a space.
void putTag(std::vector<uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// A canonical WAV file; tag 1 is integer PCM, 3 is float.
std::vector<uint8_t> wavFile(uint16_t tag, uint16_t bits, uint16_t channels, uint32_t rate,
                             const std::vector<uint8_t>& data) {
    std::vector<uint8_t> b;
    putTag(b, "RIFF");
    // Counts all that follows this field: 4 bytes for WAVE, 24 for the fmt chunk and 8 for the
    // data chunk's header make 36, then the samples.
    put32(b, uint32_t(36 + data.size()));
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 16);
    put16(b, tag);
    put16(b, channels);
    put32(b, rate);
    // Bytes per second: 44100 Hz, 2 channels and 16 bits give 176400. With zero channels this and
    // the frame size below are 0.
    put32(b, rate * channels * bits / 8);
    put16(b, uint16_t(channels * bits / 8));
    put16(b, bits);
    putTag(b, "data");
    put32(b, uint32_t(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// Half a second of one constant level in every channel.
std::vector<uint8_t> constantPcm(uint16_t tag, uint16_t bits, uint16_t channels, uint32_t rate) {
    // The halved rate is a whole number: 11025 Hz mono gives 5512 samples, a hair under 500 ms,
    // which the length check's tolerance allows for.
    std::vector<uint8_t> d;
    for (uint32_t i = 0; i < rate / 2 * channels; ++i) {
        if (bits == 8) {
            d.push_back(128 + 64);  // unsigned: half scale
        } else if (tag == 3) {
            // A quarter of full scale, 8192 once it is 16-bit. The bits are copied into an integer
            // so that put32 can lay them out in file order.
            float v = 0.25f;
            uint32_t u;
            std::memcpy(&u, &v, 4);
            put32(d, u);
        } else {
            put16(d, 8000);
        }
    }
    return d;
}

// Interleaved 440 Hz sine; levels needs an entry for each channel, as a fraction of full scale.
std::vector<int16_t> sine(int rate, int channels, double ms, const std::vector<double>& levels) {
    std::vector<int16_t> pcm;
    for (int i = 0; i < int(rate * ms / 1000); ++i)
        for (int c = 0; c < channels; ++c)
            pcm.push_back(int16_t(levels[size_t(c)] * 32767 *
                                  std::sin(2 * std::numbers::pi * 440.0 * i / rate)));
    return pcm;
}

// Steps over stereo pairs, so channel 0 is left and 1 is right. Samples widen to int first because
// -32768 has no positive 16-bit counterpart. No samples give 0.
int peak(const Sound& s, int channel) {
    int p = 0;
    for (size_t i = size_t(channel); i < s.samples.size(); i += 2)
        p = std::max(p, std::abs(int(s.samples[i])));
    return p;
}

TEST(SoundLoader, WavOfAnyCommonFormatBecomesStereo44100) {
    struct Case {
        const char* what;
        uint16_t tag, bits, channels;
        uint32_t rate;
        int level;
        int tolerance;
    };
    // Only the first case is already in the target format, so it must come through exactly; the
    // others are converted and may stray a little from their level.
    const Case cases[] = {{"s16 stereo 44100", 1, 16, 2, 44100, 8000, 0},
                          {"s16 mono 22050", 1, 16, 1, 22050, 8000, 80},
                          {"u8 mono 11025", 1, 8, 1, 11025, 16384, 200},
                          {"f32 stereo 48000", 3, 32, 2, 48000, 8192, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto bytes = wavFile(c.tag, c.bits, c.channels, c.rate,
                             constantPcm(c.tag, c.bits, c.channels, c.rate));
        Sound s = SoundLoader::decode(bytes, c.what);
        EXPECT_EQ(s.sampleRate, 44100);
        EXPECT_EQ(s.channels, 2);
        EXPECT_NEAR(s.lengthMs(), 500, 1.5);
        // Away from the edges, where resampling filters ramp, the level is kept.
        const size_t frames = s.samples.size() / 2;
        // Half a second is about 22050 frames, so roughly frames 2205 to 19845 are checked.
        for (size_t f = frames / 10; f < frames * 9 / 10; ++f) {
            ASSERT_NEAR(s.samples[2 * f], c.level, c.tolerance) << "frame " << f;
            ASSERT_EQ(s.samples[2 * f], s.samples[2 * f + 1]) << "frame " << f;
        }
    }
}

TEST(SoundLoader, OggVorbisDecodesWithItsLengthAndChannels) {
    ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);  // decoding must not need a device
    // Left loud, right quiet, so a channel swap shows.
    auto stereo = test::encodeVorbis(sine(44100, 2, 1000, {0.5, 0.01}), 44100, 2);
    Sound s = SoundLoader::decode(stereo, "stereo.ogg");
    // The length must be exact to the sample, with no padding left over from Vorbis blocks.
    EXPECT_EQ(s.samples.size(), 44100u * 2);
    // Half scale peaks near 16383 and 0.01 near 327; the limits leave room for lossy coding yet
    // stay far enough apart to tell the channels.
    EXPECT_GT(peak(s, 0), 14000);
    EXPECT_LT(peak(s, 1), 1500);

    auto mono = test::encodeVorbis(sine(22050, 1, 1000, {0.5}), 22050, 1);
    Sound m = SoundLoader::decode(mono, "mono.ogg");
    EXPECT_NEAR(m.lengthMs(), 1000, 1.5);
    EXPECT_GT(peak(m, 0), 14000);
    // The right channel must be as loud as the left: mono goes to both sides.
    EXPECT_GT(peak(m, 1), 14000);
}

TEST(SoundLoader, BadDataIsAnErrorNamingIt) {
    auto ogg = test::encodeVorbis(sine(44100, 2, 200, {0.5, 0.5}), 44100, 2);
    auto wav = wavFile(1, 16, 2, 44100, constantPcm(1, 16, 2, 44100));
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const std::string text = "not a sound at all";
    // The cuts leave a valid start with too little after it: 30 bytes of WAV end inside the fmt
    // chunk, which runs to byte 36. The zero-channel file is complete, so only its channel count
    // can give it away.
    const Case cases[] = {
        {"empty.ogg", {}},
        {"text.ogg", {text.begin(), text.end()}},
        {"ogg-headers-cut.ogg", {ogg.begin(), ogg.begin() + 120}},
        {"ogg-magic-only.ogg", {'O', 'g', 'g', 'S'}},
        {"wav-header-cut.wav", {wav.begin(), wav.begin() + 30}},
        {"wav-zero-channels.wav", wavFile(1, 16, 0, 44100, {1, 2, 3, 4})},
    };
    for (const Case& c : cases) {
        // A decode that succeeds is recorded as a failure and the loop goes on to the next case.
        // Only SoundError is caught, so an exception of an unrelated type fails the test.
        try {
            SoundLoader::decode(c.bytes, c.name);
            ADD_FAILURE() << c.name << " decoded";
        } catch (const SoundError& e) {
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
        }
    }
}

class SoundFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's directory.
        dir = fs::temp_directory_path() / ("tavro-audio-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path write(const std::string& name, const std::vector<uint8_t>& bytes) {
        fs::path p = dir / name;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return p;
    }
    fs::path dir;
};

TEST_F(SoundFiles, LoadsByContentAndNamesTheSoundAfterTheFile) {
    // An OGG under a .wav name still loads: the content decides.
    auto ogg = test::encodeVorbis(sine(44100, 2, 300, {0.5, 0.5}), 44100, 2);
    Sound s = SoundLoader::load(write("door_open.wav", ogg));
    EXPECT_EQ(s.name, "door_open");
    // 300 ms is 13230 frames, or 26460 samples.
    EXPECT_EQ(s.samples.size(), size_t(44100 * 3 / 10) * 2);
}

TEST_F(SoundFiles, MissingOrBadFileIsAnErrorWithItsPath) {
    const std::string text = "garbage";
    // The first path is never written; the second exists but holds text.
    for (const fs::path& p : {dir / "missing.ogg", write("bad.ogg", {text.begin(), text.end()})}) {
        try {
            SoundLoader::load(p);
            ADD_FAILURE() << p << " loaded";
        } catch (const SoundError& e) {
            EXPECT_NE(std::string(e.what()).find(p.string()), std::string::npos) << e.what();
        }
    }
}

}  // namespace

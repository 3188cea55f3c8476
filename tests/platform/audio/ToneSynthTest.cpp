/*
 * Renders tones from ToneSpec descriptions and measures the samples, by length, peak, sign changes
 * and step between neighbours, instead of comparing them with stored audio. ToneSynth::build gives
 * a whole Sound, while ToneSynth::open gives a reader that delivers the tone in pieces; the last
 * test holds the two to the same samples. Many measurements read the left channel alone, which is
 * enough because the first test finds both channels equal for each wave. Expected frame counts
 * follow from 44100 frames a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "audio/ToneSynth.h"

using namespace tavro;

namespace {

size_t frames(const Sound& s) { return s.samples.size() / 2; }

// Loudest sample of either channel from frame from up to, but not including, frame to, which must
// lie within the sound. A sample of -32768 would not fit the result; the clipping test expects
// nothing below -32767.
int16_t peak(const Sound& s, size_t from, size_t to) {
    int peak = 0;
    for (size_t i = from * 2; i < to * 2; ++i) peak = std::max(peak, std::abs(int(s.samples[i])));
    return int16_t(peak);
}

// Sign changes of the left channel between two frames: twice the frequency per second.
int crossings(const Sound& s, size_t from, size_t to) {
    // Zero counts as positive, so a wave that touches zero from above and rises again adds
    // nothing.
    int n = 0;
    for (size_t i = from + 1; i < to; ++i)
        if ((s.samples[(i - 1) * 2] < 0) != (s.samples[i * 2] < 0)) ++n;
    return n;
}

// A plain tone needs a length above zero. Tests that fill in notes pass 0 for both numbers, as the
// notes then set pitch and length.
ToneSpec tone(const std::string& wave, double freq, double ms) {
    ToneSpec t;
    t.wave = wave;
    t.freq = freq;
    t.ms = ms;
    return t;
}

TEST(ToneSynth, EveryWaveIsDeterministicStereoOfTheRequestedLength) {
    for (const char* wave : {"sine", "square", "triangle", "noise"}) {
        ToneSpec spec = tone(wave, 440, 250);
        Sound a = ToneSynth::build(spec), b = ToneSynth::build(spec);
        // Noise too must come out the same on each build; the streaming test relies on this.
        EXPECT_EQ(a.samples, b.samples) << wave;
        EXPECT_EQ(a.sampleRate, 44100);
        EXPECT_EQ(a.channels, 2);
        EXPECT_EQ(frames(a), 11025u) << wave;
        EXPECT_GT(peak(a, 0, frames(a)), 10000) << wave;
        EXPECT_LE(peak(a, 0, frames(a)), 16384) << wave;  // volume 0.5
        for (size_t i = 0; i < frames(a); ++i) ASSERT_EQ(a.samples[2 * i], a.samples[2 * i + 1]);
    }
}

TEST(ToneSynth, LengthOfMelodiesIsTheSumOfNotesAndTheLongerVoiceWins) {
    struct Case {
        const char* what;
        ToneSpec spec;
        size_t frames;
    };
    ToneSpec melody = tone("square", 0, 0);
    // The notes total 250.5 ms, which is 11047.05 frames and so 11047. The 400 ms bass below
    // outlasts them with 17640.
    melody.notes = {{440, 100}, {0, 50}, {660, 100.5}};
    ToneSpec bassLonger = melody;
    bassLonger.bass = {{110, 400}};
    ToneSpec oddMs = tone("sine", 440, 0.05);  // rounds to 2 frames
    const Case cases[] = {{"melody", melody, 11047},  // 250.5 ms
                          {"bass", bassLonger, 17640},
                          {"short", oddMs, 2}};
    for (const Case& c : cases) EXPECT_EQ(frames(ToneSynth::build(c.spec)), c.frames) << c.what;
}

TEST(ToneSynth, SineHasItsFrequencyAndASlideMovesIt) {
    Sound steady = ToneSynth::build(tone("sine", 1000, 1000));
    // A sine changes sign twice a cycle, so 1000 Hz for one second gives about 2000; the tolerance
    // covers the ends.
    EXPECT_NEAR(crossings(steady, 0, 44100), 2000, 4);

    ToneSpec slide = tone("sine", 2000, 1000);
    slide.freqEnd = 500;
    Sound s = ToneSynth::build(slide);
    // Linear 2000 -> 500 Hz: the first half averages 1625 Hz, the second 875 Hz.
    EXPECT_NEAR(crossings(s, 0, 22050), 1625, 6);
    // Over half a second, at two sign changes a cycle, the count equals the mean frequency: 875 Hz
    // x 0.5 s x 2 = 875.
    EXPECT_NEAR(crossings(s, 22050, 44100), 875, 6);
}

TEST(ToneSynth, EnvelopeRisesAndFallsAndRestsAreSilent) {
    ToneSpec spec = tone("square", 0, 0);
    spec.attackMs = 10;
    spec.releaseMs = 10;
    // Each entry lasts 4410 frames, so the rest starts at frame 4410 and the second tone at 8820.
    // Frequency 0 means a rest.
    spec.notes = {{440, 100}, {0, 100}, {440, 100}};
    Sound s = ToneSynth::build(spec);
    // The 10 ms attack spans 441 frames, so a straight ramp to 16384 has reached only about 740 by
    // frame 20.
    EXPECT_LT(peak(s, 0, 20), 1000);            // start of the attack
    EXPECT_GT(peak(s, 441, 4000), 16000);       // full level between the ramps
    EXPECT_LT(peak(s, 4410 - 20, 4410), 1000);  // end of the release
    EXPECT_EQ(peak(s, 4410, 8820), 0);          // the rest
    EXPECT_GT(peak(s, 8820 + 441, 12000), 16000);
}

TEST(ToneSynth, RampsLongerThanTheToneAreShortened) {
    // The tone has 882 frames but each ramp asks for 4410. An attack left at that length would get
    // to only a fifth of full level, about 3300, before the tone ended.
    ToneSpec spec = tone("square", 440, 20);
    spec.attackMs = 100;
    spec.releaseMs = 100;
    Sound s = ToneSynth::build(spec);
    EXPECT_GT(peak(s, 0, frames(s)), 12000);  // still reaches near full level mid-way
    EXPECT_LT(peak(s, 0, 10), 1000);
}

TEST(ToneSynth, NoisePitchChangesHowOftenItsLevelChanges) {
    ToneSpec fastSpec = tone("noise", 44100, 100), slowSpec = tone("noise", 500, 100);
    // No ramps here, because a changing envelope would alter the samples between two noise levels
    // and be counted as changes.
    fastSpec.attackMs = fastSpec.releaseMs = slowSpec.attackMs = slowSpec.releaseMs = 0;
    Sound fast = ToneSynth::build(fastSpec), slow = ToneSynth::build(slowSpec);
    auto changes = [](const Sound& s) {
        int n = 0;
        for (size_t i = 1; i < s.samples.size() / 2; ++i)
            if (s.samples[i * 2] != s.samples[i * 2 - 2]) ++n;
        return n;
    };
    // There are 4410 frames and so at most 4409 changes; the lower limit allows for neighbours
    // that happen to be equal.
    EXPECT_GT(changes(fast), 4000);
    EXPECT_NEAR(changes(slow), 50, 2);  // a new level 500 times a second
}

TEST(ToneSynth, VoicesAreSummedAndClipped) {
    ToneSpec spec = tone("square", 0, 0);
    spec.volume = 1.0;
    spec.attackMs = spec.releaseMs = 0;
    spec.notes = {{440, 100}};
    spec.bass = {{440, 100}};
    // The same wave, pitch and start in both voices make the peaks coincide, so the sum is twice
    // full scale and must stop at the limit instead of wrapping round to the other sign.
    spec.bassWave = "square";
    Sound s = ToneSynth::build(spec);
    EXPECT_EQ(peak(s, 0, frames(s)), 32767);
    EXPECT_EQ(*std::min_element(s.samples.begin(), s.samples.end()), -32767);
}

// Tones are rendered a block at a time; a tone must not restart its wave where a block ends.
TEST(ToneSynth, ALongToneRunsOnSmoothlyThroughout) {
    struct Case {
        const char* wave;
        double maxStep;  // the steepest the wave gets at 440 Hz and volume 0.5
    };
    // Cycles per frame times the amplitude, about 163.5. A sine's steepest slope is 2 pi times
    // that, about 1027 a frame; a triangle covers four amplitudes a cycle, about 654.
    const double perCycle = 440.0 / 44100 * 16384;
    const Case cases[] = {{"sine", 2 * 3.14159265 * perCycle}, {"triangle", 4 * perCycle}};
    for (const Case& c : cases) {
        Sound s = ToneSynth::build(tone(c.wave, 440, 3000));
        int steepest = 0;
        for (size_t i = 1; i < frames(s); ++i)
            steepest = std::max(steepest, std::abs(s.samples[i * 2] - s.samples[i * 2 - 2]));
        EXPECT_LE(steepest, c.maxStep * 1.05) << c.wave;  // a restart would jump by thousands
        // The lower limit shows that the wave has its full slope, since silence or a tone too soft
        // would pass the upper one.
        EXPECT_GT(steepest, c.maxStep * 0.9) << c.wave;
    }
}

TEST(ToneSynth, BothVoicesOfALongMelodyStayInStep) {
    ToneSpec melody = tone("square", 0, 0), bass = tone("sine", 0, 0);
    // Together the voices reach at most 0.6 of full scale, so the mix never clips; clipping would
    // break the comparison with the plain sum.
    melody.volume = bass.volume = 0.3;
    // Every fifth note is a rest, and the fractional lengths put note ends between frames, so
    // rounding errors that added up would pull the voices apart.
    for (int i = 0; i < 40; ++i) melody.notes.push_back({i % 5 ? 300.0 + 17 * i : 0, 37.3 + i});
    for (int i = 0; i < 9; ++i) bass.notes.push_back({90.0 + 11 * i, 301.7});
    ToneSpec both = melody;
    both.bass = bass.notes;
    both.bassWave = "sine";
    Sound m = ToneSynth::build(melody), b = ToneSynth::build(bass), mb = ToneSynth::build(both);
    ASSERT_EQ(frames(mb), std::max(frames(m), frames(b)));
    for (size_t i = 0; i < frames(mb); ++i) {
        // The melody lasts 2272 ms and the bass 2715.3 ms, so a voice that has ended counts as
        // silence.
        int sum = (i < frames(m) ? m.samples[i * 2] : 0) + (i < frames(b) ? b.samples[i * 2] : 0);
        // One unit of slack, because the separate renders were each rounded to whole samples
        // before being added.
        ASSERT_NEAR(mb.samples[i * 2], sum, 1) << "frame " << i;
    }
}

TEST(ToneSynth, BadDescriptionsAreRejected) {
    struct Case {
        const char* what;
        ToneSpec spec;
    };
    ToneSpec badWave = tone("saw", 440, 100), badBass = tone("sine", 440, 100),
             zero = tone("sine", 440, 0), negative = tone("sine", -1, 100),
             nan = tone("sine", NAN, 100), tooLong = tone("sine", 440, 11 * 60 * 1000),
             badNote = tone("sine", 440, 100);
    // No bass notes are set, so the bass wave's name must be checked even when no bass is given.
    badBass.bassWave = "bell";
    // The tone's own pitch and length are valid, so only a check of the notes themselves can
    // reject this.
    badNote.notes = {{440, INFINITY}};
    const Case cases[] = {{"wave", badWave}, {"bass wave", badBass}, {"zero length", zero},
                          {"negative", negative}, {"nan", nan}, {"too long", tooLong},
                          {"note", badNote}};
    for (const Case& c : cases)
        EXPECT_THROW(ToneSynth::build(c.spec), std::invalid_argument) << c.what;
}

// Music streams: read from any frame, in pieces of any size, a tone gives exactly the samples of
// the whole tone from that frame, and a rewind starts again from there.
TEST(ToneSynth, AStreamFromAnyFrameGivesTheWholeTonesSamples) {
    ToneSpec melody = tone("square", 0, 0);
    // At 44.1 frames a millisecond the opening rest lasts until frame 1764, and the third note
    // starts at 290.3 ms, frame 12802. The start frames tried below, 1000, 12802 and 13000, are
    // chosen to fit these.
    melody.notes = {{0, 40}, {523, 250.3}, {659, 120}, {0, 30}, {784, 500}};
    melody.bass = {{131, 300}, {98, 700}};
    ToneSpec slide = tone("sine", 2000, 900);
    slide.freqEnd = 300;
    ToneSpec noise = tone("noise", 3000, 700);
    struct Case {
        const char* what;
        ToneSpec spec;
    };
    const Case cases[] = {{"melody with bass", melody}, {"slide", slide}, {"noise", noise}};
    for (const Case& c : cases) {
        const Sound whole = ToneSynth::build(c.spec);
        const size_t n = frames(whole);
        // The start, a rest, the middle of a note (or of the one long tone), a note's first
        // frame, the last frame, and past the end.
        for (size_t from : {size_t(0), size_t(1000), size_t(13000), size_t(12802), n - 1, n + 5}) {
            SCOPED_TRACE(std::string(c.what) + " from " + std::to_string(from));
            auto reader = ToneSynth::open(c.spec, from);
            // A start past the end is allowed and yields nothing: the first read returns 0.
            const size_t want = from < n ? n - from : 0;
            std::vector<int16_t> got;
            for (int pass = 0; pass < 2; ++pass) {
                // Room for 1777 stereo frames. Read counts in frames, so a full piece fills 3554
                // samples, and 0 marks the end.
                std::vector<int16_t> buf(2 * 1777);
                size_t total = 0;
                for (size_t k; (k = reader->read(buf.data(), 1777)) > 0; total += k)
                    got.insert(got.end(), buf.begin(), buf.begin() + ptrdiff_t(2 * k));
                ASSERT_EQ(total, want);
                // Goes back to the frame the reader was opened at, not to the start of the tone,
                // so the second pass must repeat the first.
                reader->rewind();
            }
            // The min keeps the iterator inside the samples when from lies past the end.
            std::vector<int16_t> expected(whole.samples.begin() + ptrdiff_t(2 * std::min(from, n)), whole.samples.end());
            // A copy, because a vector must not be given its own range to insert: growing it would
            // invalidate the iterators being read.
            const std::vector<int16_t> onePass = expected;
            expected.insert(expected.end(), onePass.begin(), onePass.end());
            ASSERT_EQ(got.size(), expected.size());
            // Compared as one bool, so a mismatch does not print tens of thousands of samples.
            EXPECT_TRUE(got == expected);
        }
    }
}

}  // namespace

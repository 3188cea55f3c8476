#pragma once
// Renders a checked ToneSpec (see ToneSynth) a block at a time, from any frame onwards. The whole
// sound ToneSynth::build makes is this reader's output read from frame 0, so a tone streamed from
// any point gives exactly the samples of the whole tone from that point.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "audio/SoundSource.h"
#include "audio/ToneSynth.h"

namespace tavro {

class ToneReader : public PcmReader {
public:
    // spec must have passed ToneSynth's checks; frames is its length (ToneSynth::frames).
    ToneReader(const ToneSpec& spec, size_t frames, size_t from);

    size_t read(int16_t* out, size_t frames) override;
    void rewind() override;

private:
    enum class Wave { Sine, Square, Triangle, Noise };
    // A sounding tone of a voice, over frames [from, to) of the sound.
    struct Span {
        double freq, freqEnd;
        size_t from, to;
    };
    // Where a voice stands: every tone starts at phase 0 with the noise generator at its seed, so
    // this is all that a tone running over a block boundary carries into the next block.
    struct Place {
        size_t next = 0;   // the first span not yet finished
        double phase = 0;  // in cycles, 0..1
        uint32_t noise = 0;
        float held = 0;
    };
    struct Voice {
        Wave wave;
        std::vector<Span> spans;
        Place at;
    };
    struct Segment {
        double freq, freqEnd, ms;
    };
    // Frames rendered at a time.
    static constexpr size_t kBlockFrames = 4096;

    static Wave waveOf(const std::string& name);
    // The segments laid one after another from the start, cut at `frames`; rests are dropped.
    static Voice layOut(const std::vector<Segment>& segments, Wave wave, size_t frames);
    // Moves the voice to `frame`, rendering the tone it falls in up to there so that its phase is
    // the one a play from the start would have.
    void seek(Voice& voice, size_t frame);
    // Adds the voice's frames [at, at + n) into out (mono, full scale = 1).
    void addBlock(Voice& voice, size_t at, float* out, size_t n) const;
    // Adds frames [i0, i1) of the span (counted from its start) into out.
    void renderTone(Voice& voice, const Span& span, size_t i0, size_t i1, float* out) const;

    double attack_, release_;  // in frames
    float level_;
    size_t frames_;
    size_t from_, pos_;
    Voice voices_[2];  // melody, bass
    Place start_[2];   // where they stood at from_
    std::vector<float> block_;
};

}  // namespace tavro

/*
 * Synthesises a tone piece by piece as it is read, summing a melody voice and a bass voice. The
 * constructor lays the notes out as spans of frames, moves both voices to the opening frame and
 * saves their places, so rewind need not render anything again. Reading then goes block by block
 * through addBlock and renderTone. The position and each voice's place must advance together,
 * because phase and noise carry over from one block to the next.
 */
#include "audio/ToneReader.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/PcmConvert.h"

namespace tavro {

namespace {

// xorshift32: small, fast and the same everywhere; a fixed seed keeps noise reproducible.
constexpr uint32_t kNoiseSeed = 0x2545F491u;

// Gives a value from -1 to 1. A state that is not zero never becomes zero, so the sequence does
// not get stuck.
float nextNoise(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return float(state) / float(UINT32_MAX) * 2.0f - 1.0f;
}

size_t framesAt(double ms) { return size_t(std::llround(ms * kSoundRate / 1000.0)); }

// Linear attack and release, shortened in proportion when they do not fit in the tone.
float envelope(size_t i, size_t frames, double attack, double release) {
    // With 100 frames, an attack of 150 and a release of 50, k is 0.5 and they become 75 and 25.
    if (attack + release > double(frames)) {
        double k = double(frames) / (attack + release);
        attack *= k;
        release *= k;
    }
    // Measured at the middle of the frame, so the ramps mirror each other and the first frame is
    // not silent: an attack of 10 frames starts at 0.05.
    double t = double(i) + 0.5, level = 1.0;
    if (attack > 0) level = std::min(level, t / attack);
    if (release > 0) level = std::min(level, (double(frames) - t) / release);
    return float(std::clamp(level, 0.0, 1.0));
}

}  // namespace

ToneReader::ToneReader(const ToneSpec& spec, size_t frames, size_t from)
    : attack_(spec.attackMs * kSoundRate / 1000.0),
      release_(spec.releaseMs * kSoundRate / 1000.0),
      level_(float(std::min(spec.volume, 1.0))),
      frames_(frames),
      from_(std::min(from, frames)),
      pos_(from_),
      block_(kBlockFrames) {
    std::vector<Segment> melody, bass;
    // Without notes the spec is a single tone, gliding to freqEnd if that is above zero and
    // otherwise steady.
    if (spec.notes.empty())
        melody.push_back({spec.freq, spec.freqEnd > 0 ? spec.freqEnd : spec.freq, spec.ms});
    for (const ToneNote& n : spec.notes) melody.push_back({n.freq, n.freq, n.ms});
    for (const ToneNote& n : spec.bass) bass.push_back({n.freq, n.freq, n.ms});
    voices_[0] = layOut(melody, waveOf(spec.wave), frames_);
    voices_[1] = layOut(bass, waveOf(spec.bassWave), frames_);
    for (int v = 0; v < 2; ++v) {
        seek(voices_[v], from_);
        start_[v] = voices_[v].at;
    }
}

ToneReader::Wave ToneReader::waveOf(const std::string& name) {
    if (name == "square") return Wave::Square;
    if (name == "triangle") return Wave::Triangle;
    if (name == "noise") return Wave::Noise;
    return Wave::Sine;  // ToneSynth::frames() has refused every other name: this is "sine"
}

ToneReader::Voice ToneReader::layOut(const std::vector<Segment>& segments, Wave wave, size_t frames) {
    // Segment bounds are rounded from the running total, so a long melody does not drift.
    Voice voice{wave, {}, {}};
    double at = 0;
    for (const Segment& seg : segments) {
        // At 44100 Hz three notes of 0.4 ms end at frames 18, 35 and 53; rounding each length
        // alone would end at 54.
        size_t from = std::min(framesAt(at), frames);
        at += seg.ms;
        size_t to = std::min(framesAt(at), frames);
        // A rest (frequency zero) moves the time on but leaves no span, and notes past the end are
        // dropped.
        if (seg.freq > 0 && to > from) voice.spans.push_back({seg.freq, seg.freqEnd, from, to});
    }
    return voice;
}

void ToneReader::seek(Voice& voice, size_t frame) {
    voice.at = Place{};
    while (voice.at.next < voice.spans.size() && voice.spans[voice.at.next].to <= frame) ++voice.at.next;
    if (voice.at.next == voice.spans.size()) return;
    const Span& span = voice.spans[voice.at.next];
    if (span.from >= frame) return;  // the tone starts afresh when it is reached
    voice.at.phase = 0;
    voice.at.noise = kNoiseSeed;
    voice.at.held = nextNoise(voice.at.noise);
    // The skipped part of the tone is rendered and thrown away, because the phase and noise at a
    // frame depend on all the steps before it. This makes a reader opened midway continue exactly
    // as a full read would, at a cost limited to one tone.
    for (size_t i = 0; i < frame - span.from; i += kBlockFrames)
        renderTone(voice, span, i, std::min(i + kBlockFrames, frame - span.from), block_.data());
}

size_t ToneReader::read(int16_t* out, size_t frames) {
    const size_t total = std::min(frames, frames_ - pos_);
    for (size_t done = 0; done < total;) {
        const size_t n = std::min(kBlockFrames, total - done);
        std::fill_n(block_.data(), n, 0.0f);
        for (Voice& v : voices_) addBlock(v, pos_, block_.data(), n);
        int16_t* to = out + done * kSoundChannels;
        for (size_t i = 0; i < n; ++i) {
            // The voices can add up to more than full scale, so the sum is clamped before it is
            // converted.
            auto s = int16_t(std::lround(std::clamp(block_[i], -1.0f, 1.0f) * 32767.0f));
            std::fill_n(to + i * kSoundChannels, kSoundChannels, s);
        }
        done += n;
        pos_ += n;
    }
    return total;
}

void ToneReader::rewind() {
    pos_ = from_;
    for (int v = 0; v < 2; ++v) voices_[v].at = start_[v];
}

void ToneReader::addBlock(Voice& voice, size_t at, float* out, size_t n) const {
    const size_t end = at + n;
    Place& p = voice.at;
    while (p.next < voice.spans.size() && voice.spans[p.next].from < end) {
        const Span& span = voice.spans[p.next];
        // For a span 100 to 300 and a block 0 to 256, this renders the tone's frames 0 to 156 at
        // out + 100. The next block starts at 256, not at span.from, so it goes on from tone frame
        // 156 with the phase kept.
        const size_t from = std::max(span.from, at), to = std::min(span.to, end);
        if (from == span.from) {
            p.phase = 0;
            p.noise = kNoiseSeed;
            p.held = nextNoise(p.noise);
        }
        renderTone(voice, span, from - span.from, to - span.from, out + (from - at));
        // The tone runs into the next block, so its span stays current; otherwise a further short
        // note may start in this same block.
        if (span.to > end) break;
        ++p.next;
    }
}

// i0 and i1 count from the start of the span, and samples are added to out so that voices mix.
// Calls for one span must follow on in order, since the phase advances with each frame.
void ToneReader::renderTone(Voice& voice, const Span& span, size_t i0, size_t i1, float* out) const {
    const size_t frames = span.to - span.from;
    Place& p = voice.at;
    for (size_t i = i0; i < i1; ++i) {
        // A straight glide: from 400 to 800 over 100 frames, frame 50 has 600.
        double freq = span.freq + (span.freqEnd - span.freq) * double(i) / double(frames);
        float v = 0;
        switch (voice.wave) {
            case Wave::Sine: v = float(std::sin(2 * std::numbers::pi * p.phase)); break;
            case Wave::Square: v = p.phase < 0.5 ? 1.0f : -1.0f; break;
            case Wave::Triangle: v = float(4 * std::abs(p.phase - 0.5) - 1); break;
            case Wave::Noise: v = p.held; break;
        }
        out[i - i0] += v * level_ * envelope(i, frames, attack_, release_);
        // Phase is in cycles: at 44100 Hz a 441 Hz tone moves 0.01 a frame and repeats every 100
        // frames.
        p.phase += freq / kSoundRate;
        if (p.phase >= 1.0 || (voice.wave == Wave::Noise && freq >= kSoundRate)) {
            // Takes off all whole cycles, as a high frequency can pass more than one in a frame.
            // Noise holds its value for a cycle, so the frequency sets how often it changes.
            p.phase -= std::floor(p.phase);
            p.held = nextNoise(p.noise);
        }
    }
}

}  // namespace tavro

#include "audio/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

#include "audio/PcmConvert.h"

namespace tavro {

namespace {

// xorshift32: small, fast and the same everywhere; a fixed seed keeps noise reproducible.
class NoiseSource {
public:
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(state_) / float(UINT32_MAX) * 2.0f - 1.0f;
    }

private:
    uint32_t state_ = 0x2545F491u;
};

size_t framesAt(double ms) { return size_t(std::llround(ms * kSoundRate / 1000.0)); }

double totalMs(const std::vector<ToneNote>& notes) {
    double ms = 0;
    for (const ToneNote& n : notes) ms += n.ms;
    return ms;
}

// Linear attack and release, shortened in proportion when they do not fit in the tone.
float envelope(size_t i, size_t frames, double attack, double release) {
    if (attack + release > double(frames)) {
        double k = double(frames) / (attack + release);
        attack *= k;
        release *= k;
    }
    double t = double(i) + 0.5, level = 1.0;
    if (attack > 0) level = std::min(level, t / attack);
    if (release > 0) level = std::min(level, (double(frames) - t) / release);
    return float(std::clamp(level, 0.0, 1.0));
}

}  // namespace

ToneSynth::Wave ToneSynth::parseWave(const std::string& name) {
    if (name == "sine") return Wave::Sine;
    if (name == "square") return Wave::Square;
    if (name == "triangle") return Wave::Triangle;
    if (name == "noise") return Wave::Noise;
    throw std::invalid_argument("unknown wave '" + name + "'");
}

void ToneSynth::checkNumber(double v, const char* what) {
    if (!std::isfinite(v) || v < 0) throw std::invalid_argument(std::string("bad ") + what);
}

Sound ToneSynth::build(const ToneSpec& spec) {
    const Wave wave = parseWave(spec.wave);
    const Wave bassWave = parseWave(spec.bassWave);
    for (double v : {spec.freq, spec.freqEnd, spec.ms, spec.attackMs, spec.releaseMs, spec.volume})
        checkNumber(v, "tone number");
    std::vector<Segment> melody, bass;
    if (spec.notes.empty())
        melody.push_back({spec.freq, spec.freqEnd > 0 ? spec.freqEnd : spec.freq, spec.ms});
    for (const ToneNote& n : spec.notes) melody.push_back({n.freq, n.freq, n.ms});
    for (const ToneNote& n : spec.bass) bass.push_back({n.freq, n.freq, n.ms});
    for (const auto* voice : {&melody, &bass})
        for (const Segment& s : *voice) {
            checkNumber(s.freq, "note frequency");
            checkNumber(s.ms, "note length");
        }

    const double melodyMs = spec.notes.empty() ? spec.ms : totalMs(spec.notes);
    const double ms = std::max(melodyMs, totalMs(spec.bass));
    if (!(ms > 0) || ms > kMaxMs) throw std::invalid_argument("bad tone length");
    std::vector<float> mono(framesAt(ms), 0.0f);
    render(melody, wave, spec, mono);
    render(bass, bassWave, spec, mono);

    Sound sound;
    sound.samples.reserve(mono.size() * kSoundChannels);
    for (float v : mono) {
        auto s = int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        sound.samples.insert(sound.samples.end(), kSoundChannels, s);
    }
    return sound;
}

void ToneSynth::render(const std::vector<Segment>& segments, Wave wave, const ToneSpec& spec,
                       std::vector<float>& out) {
    // Segment bounds are rounded from the running total, so a long melody does not drift.
    double at = 0;
    for (const Segment& seg : segments) {
        size_t from = std::min(framesAt(at), out.size());
        at += seg.ms;
        size_t to = std::min(framesAt(at), out.size());
        if (seg.freq > 0 && to > from) renderTone(seg, wave, spec, out.data() + from, to - from);
    }
}

void ToneSynth::renderTone(const Segment& seg, Wave wave, const ToneSpec& spec, float* out,
                           size_t frames) {
    const double attack = spec.attackMs * kSoundRate / 1000.0;
    const double release = spec.releaseMs * kSoundRate / 1000.0;
    const float level = float(std::min(spec.volume, 1.0));
    NoiseSource noise;
    float held = noise.next();
    double phase = 0;  // in cycles, 0..1
    for (size_t i = 0; i < frames; ++i) {
        double freq = seg.freq + (seg.freqEnd - seg.freq) * double(i) / double(frames);
        float v = 0;
        switch (wave) {
            case Wave::Sine: v = float(std::sin(2 * std::numbers::pi * phase)); break;
            case Wave::Square: v = phase < 0.5 ? 1.0f : -1.0f; break;
            case Wave::Triangle: v = float(4 * std::abs(phase - 0.5) - 1); break;
            case Wave::Noise: v = held; break;
        }
        out[i] += v * level * envelope(i, frames, attack, release);
        phase += freq / kSoundRate;
        if (phase >= 1.0 || (wave == Wave::Noise && freq >= kSoundRate)) {
            phase -= std::floor(phase);
            held = noise.next();
        }
    }
}

}  // namespace tavro
